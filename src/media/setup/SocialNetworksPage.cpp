/*
 * Walks a player through preparing a live stream, one sub-page at a time, and then starts it. Show
 * opens sub-page 0 and collects the connectors found there in Callables; Update and ContinueClick
 * search that list through FirstConnected to learn whether a platform is connected. The Twitch and
 * YouTube buttons ask their connector for a token, ContinueClick checks what the wanted sub-page
 * requires, and StartStreaming hands the player's id to SoraManagerV2 and leaves for the
 * dashboard.
 */
#include "media/setup/SocialNetworksPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/streaming/StreamCallable.h"
#include "media/streaming/StreamServiceManager.h"
#include "platform/device/Window.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "social/links/BranchManager.h"

namespace vandoria {
namespace {

constexpr int kTitlePage = 2;
constexpr int kPlatformPage = 1;

void Notify(const std::string& english) {
    GameEventsManager::Instance()->OnShowMessage(Term(english));
}

void ShowMark(const Ref<Image>& mark) {
    if (mark) mark->Object().SetActive(true);
}

}  // namespace

void SocialNetworksPage::Show() {
    Page::Show();
    // Without a BranchManager the labels are cleared, so no link of an earlier visit stays on
    // show.
    const Ref<BranchManager> links = BranchManager::IfExists();
    ShowLinks(links ? links->latestReferreal : std::string());
    ShowSubpage(0);
    for (const auto& [connector, note] :
         {std::pair(twitchStream, twitchNotSetUp), std::pair(ytStream, youtubeNotSetUp)}) {
        if (!connector) continue;
        // A platform that the game has no settings for cannot be connected, and says so.
        const bool setUp = connector->IsPlatformSetUp();
        if (note) note->SetActive(!setUp);
        if (const Ref<Selectable> tile = connector->Object().Get<Selectable>()) tile->SetInteractable(setUp);
    }
    // After the sub-page, so that connectors on hidden ones are not found.
    Callables = Object().GetAllInChildren<StreamCallable>();
}

void SocialNetworksPage::Update() {
    // Set anew each frame from isTokenRetrieved, so the button follows a connection without being
    // told of it.
    if (continueToTitle) continueToTitle->SetInteractable(FirstConnected() != nullptr);
}

void SocialNetworksPage::ShowLinks(const std::string& link) {
    if (firstlink) firstlink->SetText(link);
    if (secondlink) secondlink->SetText(link);
}

// With three sub-pages, index 1 gives off, on, off. An index outside the list, such as 3, hides
// them all.
void SocialNetworksPage::ShowSubpage(int index) {
    for (size_t i = 0; i < subpages.size(); ++i) {
        if (subpages[i]) subpages[i]->SetActive(static_cast<int>(i) == index);
    }
}

void SocialNetworksPage::OnTwitchClick() {
    if (twitchStream) twitchStream->GetStreamingToken();
}

void SocialNetworksPage::OnYoutubeClick() {
    if (ytStream) ytStream->GetStreamingToken();
}

void SocialNetworksPage::OnFacebookClick() {
    PlayFabAuthManager::Instance();
}

void SocialNetworksPage::OnDescriptionChanged(const std::string& description) {
    // ContinueClick checks the text entry itself for a title, not this stored description.
    StreamServiceManager::Instance()->description = description;
}

void SocialNetworksPage::TwitchConnected(const std::string& /*token*/) {
    ShowMark(checkboxtwitch);
}

void SocialNetworksPage::YoutubeConnected() {
    ShowMark(checkboxYoutube);
}

void SocialNetworksPage::FacebookConnected() {
    ShowMark(checkboxFB);
}

void SocialNetworksPage::TwitchRetrievedRTMP(const std::string& /*url*/) {}

// Reads the list taken in Show instead of searching again, so a platform connected on sub-page 0
// still counts once that sub-page is hidden. If several are connected, the first in the list is
// returned; if none is, null.
StreamCallable* SocialNetworksPage::FirstConnected() const {
    for (const Ref<StreamCallable>& callable : Callables) {
        if (callable && callable->isTokenRetrieved) return callable.Get();
    }
    return nullptr;
}

void SocialNetworksPage::ContinueClick(int pageID) {
    StreamCallable* const connected = FirstConnected();
    if (connected) connected->UpdateStreamInfo();
    // Sub-page 2 asks for a title but not for a connection, and a page without a
    // streamingdescription entry skips that check. Sub-page 1 needs a connection and says so when
    // there is none; any other one then stays closed without a message.
    if (pageID == kTitlePage) {
        if (streamingdescription && streamingdescription->GetText().empty()) {
            return Notify("You have to insert a description title for your streaming session!");
        }
    } else if (!connected) {
        if (pageID == kPlatformPage) Notify("You have to connect at least one streaming platform to proceed!");
        return;
    }
    // From here on the labels show the invite link of the session in place of the one Show took
    // from BranchManager. Without a session or its UserData they are emptied.
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    const std::string link = session && session->UserData ? session->UserData->ReferralInviteLink : std::string();
    ShowLinks(link);
    ShowSubpage(pageID);
}

void SocialNetworksPage::BackButtonClick() {
    ShowPreviousPage();
}

void SocialNetworksPage::StartStreaming() {
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) {
        // A missing session doesn't stop the start; the player id is then passed as an empty
        // string.
        const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
        media->StartStream(session && session->Current ? session->Current->playerId : std::string());
    }
    ShowPage("DashboardPage");
}

void SocialNetworksPage::Skip() {
    ShowPage("DashboardPage");
}

void SocialNetworksPage::CopyToClipboard() {
    if (device::Window* const window = FindService<device::Window>()) {
        // ShowLinks gives both labels the same text, so reading the first is enough.
        window->SetClipboard(firstlink ? firstlink->GetText() : std::string());
    }
    Notify("Link copied to clipboard!");
}

}  // namespace vandoria

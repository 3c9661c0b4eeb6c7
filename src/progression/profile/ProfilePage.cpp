/*
 * Shows the player's name, match record and account state, and sends his changes to the session.
 * Each showing reads the session afresh and subscribes to new avatars until the page is hidden.
 * Signing out is a chain of callbacks: confirmation, sign-out, anonymous login, then loading the
 * start scene, each begun only when the one before has succeeded. The last links are static, so
 * they do not need the page to exist.
 */
#include "progression/profile/ProfilePage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/text/Text.h"
#include "shell/account/MirrowenLoginRegistrationPage.h"
#include "shell/popups/PopUpManager.h"
#include "shell/widgets/PlayerProfilePicture.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr double kAvatarPause = 3;
constexpr int kStartSceneIndex = 1;

void ShowShare(Text& count, Text& share, int64_t matches, int64_t total) {
    count.SetText(std::to_string(matches));
    // The division drops the fraction, so one match of three gives 33% and three equal shares add
    // up to 99. Without matches the share is 0%, which also avoids dividing by zero.
    share.SetText(fmt::format("{}%", total > 0 ? 100 * matches / total : 0));
}

}  // namespace

void ProfilePage::Show() {
    Page::Show();
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    nameLabel->SetText(session.Current->displayName);
    nickname->SetText(session.Current->displayName);
    ShowRecord();
    ShowStored();
    // Added uniquely, so showing the page twice without hiding it does not refresh the picture
    // twice. Hide takes the subscription away.
    session.OnRandomAvatarGenerated.AddUnique(this, &ProfilePage::RefreshImage);
    ShowAccountRows();
    HideInfoPopup();
}

void ProfilePage::Hide() {
    Page::Hide();
    if (const auto session = PlayFabAuthManager::IfExists()) session->OnRandomAvatarGenerated.RemoveAll(this);
}

void ProfilePage::ShowRecord() {
    const PlayFabUserData& data = *PlayFabAuthManager::Instance()->UserData;
    const int total = data.totalMatchPlayed();
    totalmatch->SetText(std::to_string(total));
    // One operand is widened before the addition, so the sum of the two counts, and the
    // multiplication by 100 in ShowShare, are done in 64 bits.
    ShowShare(*victory, *winperc, int64_t{data.GamesWon} + data.GamesBotWon, total);
    ShowShare(*defeat, *lostperc, int64_t{data.GamesLost} + data.GamesBotLost, total);
    ShowShare(*draw, *drawperc, int64_t{data.GamesDraw} + data.GamesBotDraw, total);
}

void ProfilePage::ShowAccountRows() {
    // Only the presence of the key matters; its value is not read. One of the two rows is shown at
    // a time.
    const bool linked =
        PlayFabAuthManager::Instance()->CurrentLoginResult->payload.readOnlyData.contains(UserDataKeys::EMAIL_LINKED);
    if (connectRow) connectRow->SetActive(!linked);
    if (signoutRow) signoutRow->SetActive(linked);
}

void ProfilePage::SetInfoShown(bool shown) {
    if (InfoPopup) InfoPopup->SetActive(shown);
}

void ProfilePage::OnEditEnd(const std::string& newname) {
    // An emptied field goes back to the last accepted name, and nothing is sent.
    if (newname.empty()) return nickname->SetText(nameLabel->GetText());
    if (newname == nameLabel->GetText()) return;
    // The label changes only when the request succeeds, so it keeps the accepted name against
    // which the next edit is compared. The lambda copies the new name, as the reference may not
    // outlive this call.
    PlayFabAuthManager::Instance()->SetDisplayName(newname,
                                                   {this, [=, this](const auto&) { nameLabel->SetText(newname); }});
}

void ProfilePage::TakeRandomAvatar() {
    if (Time::Now() - lastChange <= kAvatarPause) return;
    // Set before the request, so the pause runs from the click and applies even if no picture
    // arrives.
    lastChange = Time::Now();
    PlayFabAuthManager::Instance()->GenerateRandomAvatar({&*profileImage->uiFitter, &UIImageFitter::ChangeTexture});
}

void ProfilePage::RefreshImage() {
    profileImage->GetTexture();
}

void ProfilePage::OnConnectClicked() {
    HideInfoPopup();
    MirrowenLoginRegistrationPage::Open(*this, "ProfilePage");
}

void ProfilePage::OnSignOut() {
    const Callback<> cancel(this, [] { vandoria::Log::Info("Cancel"); });
    // The first callback signs out; the other two only log the cancellation.
    PopUpManager::Instance()->PushNewPopUp({.Title = Term("SIGN OUT?"),
                                            .Description = Term("You will loose all your local progress!"),
                                            .Logic = {{this, &ProfilePage::SignoutPlayfab}, cancel, cancel}});
    HideInfoPopup();
}

void ProfilePage::SignoutPlayfab() {
    const auto succeeded = [] {
        vandoria::Log::Info("Sign out end success at {}", Time::Now());
        GoRestart();
    };
    const auto failed = [](const BackendError& error) {
        vandoria::Log::Info("Sign out end fail at {}", Time::Now());
        vandoria::Log::Error("something went off! {}", error.message);
    };
    vandoria::Log::Info("Sign out start at {}", Time::Now());
    // The restart must follow even if the page has gone meanwhile: the account is no longer this device's.
    PlayFabAuthManager::Instance()->SignOut({Lifetime::Forever(), succeeded}, {this, failed}, true);
}

void ProfilePage::GoRestart() {
    // The scene is loaded from the login's callback, so the game does not start again before there
    // is a new player.
    PlayFabAuthManager::Instance()->AnonymousLogin({Lifetime::Forever(), LoadSceneStart});
}

void ProfilePage::LoadSceneStart() {
    Service<Scenes>().LoadAsync(kStartSceneIndex);
}

}  // namespace vandoria

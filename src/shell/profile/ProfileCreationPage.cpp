/*
 * Collects a new player's display name and picture, stores them, and leads on to the age pages.
 * The entry's handler keeps `displayName` filled only while the text is valid, and submitting
 * relies on that instead of checking again. The other profile data is sent only after the display
 * name has been stored. Pictures from the account, the camera and the gallery all reach the
 * preview through `OnTextRetrieved`.
 */
#include "shell/profile/ProfileCreationPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/forms/Verdict.h"
#include "shell/startup/Routing.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/device/VoxelBustersManager.h"
#include "social/links/BranchManager.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

constexpr int kShortestName = 4;
constexpr int kLongestName = 15;
constexpr int kGuestSuffixLength = 7;

AccountInfo Account() {
    // An empty account stands in while none is loaded, so callers can test its fields without
    // checking for one first.
    return PlayFabAuthManager::Instance()->Current.value_or(AccountInfo());
}

}  // namespace

void ProfileCreationPage::OnCreate() {
    // Another page can ask for a random avatar too, so the preview listens for the event rather
    // than for a reply of its own.
    PlayFabAuthManager::Instance()->OnRandomAvatarGenerated.Add(this, &ProfileCreationPage::RefreshImage);
}

void ProfileCreationPage::Show() {
    // A missing avatar is generated for the preview. An existing one is loaded only while the
    // preview is blank, so coming back to the page does not fetch it again.
    if (Account().avatarUrl.empty()) {
        PlayFabAuthManager::Instance()->GenerateRandomAvatar(Preview());
    } else if (!uiFitter->GetTexture()) {
        RefreshImage();
    }
    // What he has typed is still there when he comes back from choosing a picture.
    if (Account().displayName.empty() && displayName.empty())
        displaynameInput->SetText(StringEvaluator::RandomString("guest_", kGuestSuffixLength));
    Page::Show();
    Run(ChoosePage());
}

Task ProfileCreationPage::ChoosePage() {
    // The name means nothing before both hold: an earlier look could take a known player for a new
    // one and keep him here.
    co_await Until([] { return PlayFabAuthManager::IsLoggedIn() && Routing::CanRoute(); });
    if (const std::string name = Account().displayName; !name.empty()) Routing::ShowNextPage(*this, name);
}

void ProfileCreationPage::OnDisplayNameChanged(const std::string& newname) {
    const bool valid = StringEvaluator::IsValidString(newname, kShortestName, kLongestName);
    // Clearing the name is what blocks `OnSubmitPressed`: replacing "Annabel" with "Ann", which is
    // below the minimum of 4, leaves it empty.
    displayName = valid ? newname : "";
    nicknameErrorText->Object().SetActive(!valid);
    Verdict::Tint(*nicknameInputFieldFrame, valid);
}

void ProfileCreationPage::OnSubmitPressed() {
    if (displayName.empty()) return;
    const auto stored = [this](const online::DisplayNameResult& result) { OnNameStored(result.displayName); };
    PlayFabAuthManager::Instance()->SetDisplayName(displayName, {this, stored});
}

void ProfileCreationPage::OnNameStored(const std::string& name) {
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    BranchManager::Instance()->CreateNewReferralLink();
    session.UserData->SubmitNameAndLastName(playerNameInput->GetText(), playerLastNameInput->GetText());
    GameEventsManager::Instance()->OnProfileCreatedCompleted();
    Log::Info("new display name is:{}", name);
    PunManager::Instance()->SetLastUsername(name);
    // Invited players skip the age check and go to the date of birth, after their team's tag has
    // been sent.
    if (!Routing::IsInvitedByTeam()) return ShowPage("AgeCheckPage");
    session.CloudRequests->AddTeamAttributionTagFromDeepLink(Routing::InvitingTeamTag());
    ShowPage("DateOfBirthPage");
}

void ProfileCreationPage::CaptureImageFromCamera() {
    VoxelBustersManager::Instance().CaptureImageFromCameraAndSave(Chosen(), {}, true);
}

void ProfileCreationPage::GetImageFromCameraRoll() {
    VoxelBustersManager::Instance().SelectImageFromGallery(Chosen());
}

Callback<TexturePtr> ProfileCreationPage::Chosen() {
    return {this, [this](TexturePtr picture) {
                // The preview takes its copy here, before the picture is moved away below.
                OnTextRetrieved(picture);
                // Shown until the account holds it; if it cannot, the preview goes back to the picture it holds.
                PlayFabAuthManager::Instance()->SetAvatarPicture(std::move(picture), {},
                                                                 {this, &ProfileCreationPage::RefreshImage});
            }};
}

void ProfileCreationPage::RefreshImage() {
    TexturesCacheManager::GetTextureOther(Account().avatarUrl, Preview());
}

void ProfileCreationPage::OnTextRetrieved(TexturePtr obj) {
    uiFitter->ChangeTexture(std::move(obj));
}

}  // namespace vandoria

/*
 * Fills a friend row from one of two sources: a shared record that is read again before its labels
 * are written, or plain names that are written at once. With a record, a refresh ends in
 * ShowRecord, and the presence request then goes on to choose the status plate, the button text
 * and what the button does. The button's listener is therefore state that changes: it starts as
 * the caller's action and is replaced when presence is shown. The avatar is fetched separately,
 * from Bind or from OnEnable, whichever first finds both a live row and an address.
 */
#include "social/friends/FriendUIElement.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/render/Pictures.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Shape.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/widgets/Extensions.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

// Handed to the record's IsOnline as the time since the friend was last seen that still counts as
// online.
constexpr float kOnlineWindowSeconds = 30;
constexpr Colour kAvailable{0, 1, 0, 1};
constexpr Colour kUnavailable{1, 0, 0, 1};

}  // namespace

FriendUIElement& FriendUIElement::InstantiateUIFriend(const Template<FriendUIElement>& rowTemplate, SceneObject& parent,
                                                      Record friendData, Callback<> action) {
    FriendUIElement& row = rowTemplate.Instantiate(&parent);
    row.Bind(std::move(friendData), std::move(action));
    return row;
}

FriendUIElement& FriendUIElement::InstantiateUIFriend(const Template<FriendUIElement>& rowTemplate, SceneObject& parent,
                                                      const std::string& userName, const std::string& teamName,
                                                      Callback<> action) {
    FriendUIElement& row = rowTemplate.Instantiate(&parent);
    row.SetFrienData(userName, teamName, std::move(action));
    row.SetPrestigeScore(0);
    return row;
}

// The ID and the avatar address are copied out at once, so they can be read before the refresh
// answers; the labels wait for ShowRecord.
void FriendUIElement::Bind(Record friendData, Callback<> action) {
    friendUIData = std::move(friendData);
    playFabID = friendUIData->PlayFabID;
    AvatarURL = friendUIData->AvatarURL;
    firstButton->onClick.Add(std::move(action));
    friendUIData->RefreshData({this, &FriendUIElement::ShowRecord});
    // A row that is not live yet gets its avatar from OnEnable instead. An OnEnable that ran
    // before this point found no address and returned early.
    if (IsLive()) LoadAvatar();
}

void FriendUIElement::SetFrienData(const std::string& userName, const std::string& teamName, Callback<> action) {
    FriendName->SetText(userName);
    TeamName->SetText(teamName);
    firstButton->onClick.Add(std::move(action));
}

void FriendUIElement::SetPrestigeScore(int score) {
    prestigeScore = score;
    if (Prestige) Prestige->SetText(std::to_string(score));
}

void FriendUIElement::ShowRecord() {
    FriendName->SetText(friendUIData->DisplayName);
    // A friend without a team leaves the team label with the text it had.
    if (friendUIData->Team) TeamName->SetText(friendUIData->Team->teamName);
    SetPrestigeScore(friendUIData->PrestigeScore);
}

void FriendUIElement::LoadAvatar() {
    // The flag is set when a picture arrives, not when the request starts, so a failed download is
    // tried again the next time the row is enabled.
    if (avatarRetrieved || AvatarURL.empty()) return;
    const auto show = [this](TexturePtr avatar) {
        Log::Info("success");
        avatarRetrieved = true;
        FriendImage->ChangeTexture(std::move(avatar));
    };
    Run(TextureExtensions::GetTextureFromWeb({}, AvatarURL, {this, show}));
}

// SetContact must come first, with a contact that has an address book entry. If the photo cannot
// be read, the picture already in the row stays.
void FriendUIElement::SetFriendImage() {
    if (!contactReference.iAddressBookContact) return Log::Error("The contact has no entry in the address book");
    const auto show = [this](const device::Outcome<device::ImageData>& photo) {
        if (!photo.error) FriendImage->ChangeTexture(render::DecodePicture(photo.value));
    };
    Service<device::Phone>().LoadPhoto(*contactReference.iAddressBookContact, {this, show});
}

void FriendUIElement::RequestMyFriendInGameState() {
    const auto show = [this] {
        ShowRecord();
        SetMyFriendInGameState(friendUIData->InGameState, kOnlineWindowSeconds);
    };
    friendUIData->RefreshData({this, show});
}

// Being in a game outranks being online: with inGame true the row says "In Game" and offers
// "Notify", however recently the friend was seen. With inGame false and a friend last seen too
// long ago it says "Offline". The record is needed here, since IsOnline is asked of it when inGame
// is false.
void FriendUIElement::SetMyFriendInGameState(const PlayfabInGameState& playfabInGameState,
                                             float considerOnlineSinceLastSeen) {
    const bool inGame = playfabInGameState.inGame;
    if (!inGame && friendUIData->IsOnline(considerOnlineSinceLastSeen)) {
        SetOnlineStateButton("Online", kAvailable, "Play Now", {this, &FriendUIElement::Invite});
    } else {
        SetOnlineStateButton(inGame ? "In Game" : "Offline", kUnavailable, "Notify", {this, &FriendUIElement::Notify});
    }
}

void FriendUIElement::SetOnlineStateButton(const std::string& friendStatusDisplay, Colour btnColor,
                                           const std::string& btnText, Callback<> btnListener) {
    FriendStatusDisplay->GetInChildren<Text>(Inactive::Include)->SetText(friendStatusDisplay);
    FriendStatusDisplay->GetInChildren<Shape>(Inactive::Include)->colour = btnColor;
    // A disabled button keeps its text, but its listener is still replaced below.
    if (firstButton->IsInteractable()) firstButton->Object().GetInChildren<Text>(Inactive::Include)->SetText(btnText);
    // Drops all earlier listeners, including the action given to Bind or SetFrienData, so one tap
    // does not run both the old and the new action.
    firstButton->onClick.Clear();
    firstButton->onClick.Add(std::move(btnListener));
}

void FriendUIElement::Invite() {
    PunManager::Instance()->expectedOther = playFabID;
    PlayFabAuthManager::Instance()->CloudRequests->SendGameMatchRequest(playFabID);
    GameEventsManager::Instance()->OnSendMatchRequestButtonTap(GetFriendName());
    // Takes Invite off the button, so a second tap does not send the request again until the
    // presence is shown anew.
    SetOnlineStateButton("Online", kAvailable, "Invited", {});
}

void FriendUIElement::Notify() {
    PlayFabAuthManager::Instance()->CloudRequests->NotifyMatchRequest(playFabID);
}

bool FriendUIElement::IsVisible() const {
    return RendererExtensions::IsFullyVisibleFrom(RectOf(Object()));
}

// Read from the label and not from the record, so until the first refresh answers it gives the
// text the label already had.
const std::string& FriendUIElement::GetFriendName() const {
    return FriendName->GetText();
}

const std::string& FriendUIElement::GetTeamName() const {
    return TeamName->GetText();
}

}  // namespace vandoria

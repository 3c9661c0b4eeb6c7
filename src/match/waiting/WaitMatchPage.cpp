/*
 * Shows the two sides of a match while an opponent is being found. `Show` fills in the local side,
 * empties the other and starts the entrance; after that the match manager's events fill in the
 * opponent, either a bot or a player from the room. `shownOpponent` remembers whose photo was last
 * asked for, so repeated updates do not fetch it again. `entrance` holds whichever part of the
 * animation is running, the slide or the flash.
 */
#include "match/waiting/WaitMatchPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "media/chat/VideoChatChannel.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr float kSlideTime = 0.25f;
constexpr float kFlashTime = 0.05f;
constexpr float kAfterglowTime = 0.125f;
constexpr float kEmblemTime = 0.25f;
constexpr Vec2 kSpark(32);
constexpr Vec2 kBlaze(3000);
constexpr Vec2 kDivider(8, 900);

}  // namespace

void WaitMatchPage::OnEnable() {
    PunManager& match = *PunManager::Instance();
    match.OnBotMatchStart.Add(this, &WaitMatchPage::ChosenBot);
    match.updatePlayer.Add(this, &WaitMatchPage::OnPlayerUpdate);
    match.updateLobby.Add(this, &WaitMatchPage::OnLobbyUpdate);
}

void WaitMatchPage::OnDisable() {
    // The manager may be gone before the page is, and then there is nothing to unsubscribe from.
    const Ref<PunManager> match = PunManager::IfExists();
    if (!match) return;
    match->OnBotMatchStart.RemoveAll(this);
    match->updatePlayer.RemoveAll(this);
    match->updateLobby.RemoveAll(this);
}

void WaitMatchPage::Show() {
    Page::Show();
    backGameObj->SetActive(false);
    // A countdown that is still running is kept, so showing the page again does not delay the back
    // button further.
    if (!backControl.IsPlaying()) {
        backControl = After(backGameObjApparitionDelay, {this, [this] { backGameObj->SetActive(true); }});
    }

    // The stored name is missing on a device that signed in to an account made elsewhere, and stale after a rename.
    const AccountInfo& account = PlayFabAuthManager::Instance()->Current.value();
    local.nickname->SetText(account.displayName.empty() ? PunManager::Instance()->LastUsername() : account.displayName);
    ShowTeam(local, GlobalGameManager::Instance()->selectedTeam());
    ClearOpponent();
    waitingMessage->SetText(Term("Waiting for opponent..."));
    if (status) status->SetActive(true);
    PlayEntrance();
}

void WaitMatchPage::Hide() {
    ClearOpponent();
    Page::Hide();
}

void WaitMatchPage::ShowPreviousPage() {
    Page::ShowPreviousPage();
    PunManager::Instance()->Disconnect();
}

void WaitMatchPage::ChosenBot(const BotData& bot) {
    // The photo is about to be the bot's, so a player who follows must have theirs fetched, even
    // one shown earlier.
    shownOpponent.clear();
    ShowOpponent(bot.BotName);
    ShowTeam(remote, bot.BotTeamInfo);
    remote.camera->OnImageRetrieved(true, bot.BotAvatarTexture);
    if (status) status->SetActive(false);
}

void WaitMatchPage::OnPlayerUpdate(const std::string& playfabid, const std::string& player, const std::string& teamId,
                                   bool isLocal) {
    // `Show` has already filled in the local side.
    if (isLocal) return;
    if (!player.empty()) Log::Info("Wait page called update player");
    ShowOpponent(player);
    PunManager::Instance()->RetrieveTeamInfo(
        teamId, {this, [this] { ShowTeam(remote, GlobalGameManager::Instance()->opponentTeam); }});
    // The exchange stores the new id and returns the old one. After an empty id, "A" fetches the
    // photo, and a second "A" does not.
    if (std::exchange(shownOpponent, playfabid) != playfabid) remote.camera->RetrieveFromPlayfabID(playfabid);
}

void WaitMatchPage::OnLobbyUpdate(const std::string& text) {
    const online::RelayClient& client = *PunManager::Instance()->Client;
    // The room can count two before the other player is known, hence both checks. Only the name is
    // filled in here; the team and photo come with the player update.
    if (client.PlayersInRooms() > 1 && client.OtherPlayer()) ShowOpponent(client.OtherPlayer()->nickname);
    waitingMessage->SetText(text);
    if (status) status->SetActive(true);
}

void WaitMatchPage::ShowOpponent(const std::string& nickname) {
    remote.nickname->SetText(nickname);
    searching->SetActive(false);
}

void WaitMatchPage::ClearOpponent() {
    shownOpponent.clear();
    remote.nickname->SetText("");
    ShowTeam(remote, nullptr);
    searching->SetActive(true);
}

// A null team blanks both the name and the flag, which is how `ClearOpponent` empties the side.
void WaitMatchPage::ShowTeam(const Side& side, const TeamPtr& team) {
    side.squad->SetText(team ? team->name : "");
    side.squadFlag->texture = team ? team->Flag() : nullptr;
}

void WaitMatchPage::PlayEntrance() {
    // If the page is shown again during an entrance, the old sequence would go on moving parts
    // that are being reset here.
    entrance.Kill();
    VSContainerObj->SetActive(false);
    flashEffect->Object().SetActive(false);

    Sequence slide(*this);
    // The local width serves both sides, so they travel equally far: at 960, the local parts start
    // at -960 and the remote ones at 960, and all meet their places at 0 together.
    const float width = local.background->Size().x;
    for (const Side* side : {&local, &remote}) {
        side->stripes->SetActive(false);
        for (const Ref<Rect>& part : {side->panel, side->background}) {
            part->Object().localPosition.x = side == &local ? -width : width;
            slide.Join(Move(part->Object(), Vec3(0), kSlideTime));
        }
    }
    entrance = slide.OnComplete({this, &WaitMatchPage::Flash});
}

void WaitMatchPage::Flash() {
    flashEffect->sizeDelta = kSpark;
    flashEffect->Object().SetActive(true);
    // The emblem is shrunk to nothing before it is switched on, so it stays unseen until the last
    // step scales it up.
    VSContainerObj->localScale = Vec3(0);
    VSContainerObj->SetActive(true);

    const auto showStripes = [this] {
        local.stripes->SetActive(true);
        remote.stripes->SetActive(true);
    };
    // The steps run one after another, 0.425 seconds in all. The stripes are switched on when the
    // flash is at its largest, which hides their sudden appearance.
    entrance = Sequence(*this)
                   .Append(Resize(*flashEffect, kBlaze, kFlashTime))
                   .AppendCallback({this, showStripes})
                   .Append(Resize(*flashEffect, kDivider, kAfterglowTime))
                   .Append(Scale(*VSContainerObj, Vec3(1), kEmblemTime));
}

}  // namespace vandoria

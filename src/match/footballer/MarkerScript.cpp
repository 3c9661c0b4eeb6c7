#include "match/footballer/MarkerScript.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/runner/Conversions.h"
#include "match/runner/MatchRunner.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr float kUnselectedAlpha = 0.45f;
constexpr float kSelectedScale = 1.5f;
constexpr float kUnselectedScale = 1.25f;
constexpr float kFullPassPitch = 45;
constexpr float kShortestAim = 0.5f;

std::optional<CatalogItem> MemberOf(const Members& members, size_t role) {
    return role < members.size() ? members[role] : std::nullopt;
}

std::optional<CatalogItem> CardOf(size_t role, bool isLocal) {
    const Ref<GlobalGameManager> game = GlobalGameManager::IfExists();
    if (isLocal) return game ? MemberOf(game->currentTeamRoster.teamMembers(), role) : std::nullopt;

    const Ref<PunManager> match = PunManager::IfExists();
    if (!match) return std::nullopt;
    if (const online::RoomPlayer* const other = match->Client ? match->Client->OtherPlayer() : nullptr) {
        const std::string id = TextOf(other->properties, PlayerKeys::kRoles.at(role).card);
        const CardPtr card = FindCard(PlayFabAuthManager::Instance()->AllCards(), id);
        return card ? std::optional(card->catalogItem) : std::nullopt;
    }
    return game && game->opponentTeam ? MemberOf(game->opponentTeam->TeamMembers, role) : std::nullopt;
}

std::string LastNameOn(const std::optional<CatalogItem>& card) {
    try {
        return card ? SoccerInformations::Parse(card->CustomData).stats.Lastname : "";
    } catch (const JsonError&) {
        return "";
    }
}

float PowerOf(const sim::Footballer& player, const sim::RuntimeConfig& config) {
    if (player.isPassing) return player.currentPassStats.pitch.ToFloat() / kFullPassPitch;
    return (player.currentShootStats.power / config.maxStat).ToFloat();
}

}  // namespace

void MarkerScript::Update() {
    if (!parent) parent = Object().GetInParents<EntityView>();
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    const sim::Footballer* const player = frame && parent ? frame->FindFootballer(parent->entity) : nullptr;
    if (!player) return;
    if (!std::exchange(init, true)) Introduce(MatchRunner::Default()->IsLocal(player->link.Player));

    barstamina->fill = player->runCooldown.ToFloat();
    ShowSelection(*player);
    ShowAim(*frame, *player);
    FacePassTarget(*frame, *player);
}

void MarkerScript::Introduce(bool isLocal) {
    for (const auto& piece : {spriteArrow, sprite, arrowOutline}) piece->material.colour = isLocal ? local : remote;
    spriteArrow->SetEnabled(isLocal);
    nameText->SetText(LastNameOn(CardOf(static_cast<size_t>(ptype), isLocal)));
}

void MarkerScript::ShowSelection(const sim::Footballer& player) {
    const bool shown = !player.IsBot || player.HasBall;
    sprite->material.texture = shown ? selected : unselected;
    sprite->material.colour.a = arrowOutline->material.colour.a = shown ? 1 : kUnselectedAlpha;
    arrowOutline->Object().localScale = Vec3(shown ? kSelectedScale : kUnselectedScale);
    badge->SetActive(shown);
}

void MarkerScript::ShowAim(const sim::Frame& frame, const sim::Footballer& player) {
    const bool aims = (player.isShooting || player.isPassing) && player.HasBall && !player.IsBot;
    const float power = aims ? Clamp01(PowerOf(player, frame.config)) : 0;
    arrow->material.colour = Lerp(weak, strong, power);
    arrow->size = {1, kShortestAim + power};
    arrow->SetEnabled(aims);
}

void MarkerScript::FacePassTarget(const sim::Frame& frame, const sim::Footballer& player) {
    const sim::Side* const side = player.isPassing && !player.IsBot ? frame.FindSide(player.team) : nullptr;
    if (const sim::Footballer* const target = side ? frame.FindFootballer(side->playertopass) : nullptr) {
        Object().SetRotation(LookRotation(ToEngine(target->position - player.position)));
    } else {
        Object().localRotation = kNoRotation;
    }
}

}  // namespace vandoria

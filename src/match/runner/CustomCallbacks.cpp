/*
 * At the start of a match, hands the runner the local player's display name and the stats of his
 * four roles; a resync is only logged.
 */
#include "match/runner/CustomCallbacks.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "match/runner/MatchSetup.h"
#include "platform/base/Log.h"

namespace vandoria {

void CustomCallbacks::OnGameStart(MatchRunner& game) {
    const Ref<PunManager> match = PunManager::IfExists();
    // The stats are read from the PunManager, so without one no record can be put together.
    if (skipInit || !match) return;

    Log::Info("CustomCallbacks - sending player: {}", game.LocalPlayer().Index());
    const auto statsOf = [&](sim::PlayerType role) { return StatsOf(match->GetSoccerInformation(role, true).stats); };
    using enum sim::PlayerType;
    // `Current` must be filled before a match starts, as value() throws on an empty optional.
    game.SendPlayerData({.nickname = PlayFabAuthManager::Instance()->Current.value().displayName,
                         .GoalKeeper = statsOf(GoalKeeper),
                         .Defender = statsOf(Defender),
                         .Support = statsOf(Support),
                         .Sniper = statsOf(Sniper),
                         .enterMatch = true});
}

void CustomCallbacks::OnGameResync(const MatchRunner& game) {
    Log::Info("Detected Resync. Verified tick: {}", game.Verified().tick);
}

}  // namespace vandoria

/*
 * Turns the game's settings and a card's stats into the plain records that the simulation runs on.
 * The functions keep no state, so the same input gives the same record.
 */
#include "match/runner/MatchSetup.h"

#include <algorithm>
#include <cmath>

namespace vandoria {

sim::Stats StatsOf(const SoccerStats& stats, float factor) {
    // A peer's card may claim anything, and a float beyond an int cannot be converted.
    static constexpr float kLimit = 1e9f;
    // The floor goes down for negative numbers too: 7 times 0.5 is 3.5 and gives 3, while -7 gives
    // -4.
    const auto scaled = [factor](int stat) {
        return static_cast<int32_t>(std::clamp(std::floor(factor * static_cast<float>(stat)), -kLimit, kLimit));
    };
    return {scaled(stats.Speed), scaled(stats.Power), scaled(stats.Dribling), scaled(stats.Tackling),
            scaled(stats.Goalkeeping)};
}

float BotFactor(const GameConfig& settings, int botMatchesWon) {
    // This also keeps the division below from a step count of zero. With a minimum of 1, a maximum
    // of 2 and `stepbot` at 4, three wins give 1 and four or more give 1.25.
    if (settings.stepbot <= 0 || botMatchesWon < settings.stepbot) return settings.botminmul;
    return settings.botminmul + (settings.botmaxmul - settings.botminmul) / static_cast<float>(settings.stepbot);
}

sim::RuntimeConfig ConfigFrom(const GameConfig& settings) {
    constexpr auto fixed = sim::Fixed::FromFloat;
    return {.MatchDuration = settings.matchduration,
            .speedOverall = fixed(settings.speedmod),
            .unitStat = fixed(settings.minStatsVis),
            .maxStat = fixed(settings.maxStatsVis),
            .speedPossesMultiplier = fixed(settings.controlmod),
            .minDistPossession = fixed(settings.ballMinDistance),
            .powMod = fixed(settings.powermod),
            .keeperMod = fixed(settings.keepmod),
            .stunTime = fixed(settings.stuncooldownmin),
            .fallTime = fixed(settings.stuncooldownmax),
            .intermissionTimer = 3,
            .AirStrikeRange = fixed(settings.AirStrikeRange),
            .MaxBallSpeed = settings.maxballspeed,
            .mstate = sim::MatchState::Starting};
}

}  // namespace vandoria

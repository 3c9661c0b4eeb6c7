#pragma once

#include <optional>
#include <span>

#include "platform/lockstep/frame/BitStream.h"
#include "simulation/records/Types.h"

namespace vandoria::sim {

/// The settings of one match, the same on both clients. StandardConfig() in Tuning.h gives ones that play well.
struct RuntimeConfig {
    AssetId Map = 0;
    /// 0 for the default settings.
    AssetId SimulationConfig = 0;

    /// Seconds of play.
    Fixed MatchDuration;
    Fixed speedOverall;
    /// The ends of the scale that stats live on.
    Fixed unitStat;
    Fixed maxStat;
    /// Slows a footballer who has the ball.
    Fixed speedPossesMultiplier;
    /// How far in front of its holder the ball is carried.
    Fixed minDistPossession;
    Fixed powMod;
    Fixed keeperMod;
    /// Seconds on the ground after a lost contest, and after a slide tackle.
    Fixed stunTime;
    Fixed fallTime;
    Fixed intermissionTimer;
    /// The reach for kicking a free ball.
    Fixed AirStrikeRange;

    std::int32_t Seed = 0;
    /// The speed of a shot whose power is `maxStat`.
    std::int32_t MaxBallSpeed = 0;
    /// `mstate` as it travels; no rule reads either.
    std::int32_t matchstate = 0;
    MatchState mstate = MatchState::Init;

    /// The away side of a local match other than the tutorial.
    Stats BotGoalKeeper{};
    Stats BotDefender{};
    Stats BotSupport{};
    Stats BotSniper{};

    /// One client runs the match, and a bot plays the away side.
    bool isLocal = false;
    bool isTutorial = false;
    Padding<6> padding{};

    TeamStats BotStats() const { return {BotGoalKeeper, BotDefender, BotSupport, BotSniper}; }

    void Serialize(lockstep::BitStream& stream);
    static lockstep::Bytes ToByteArray(RuntimeConfig config);
    /// Nothing for bytes that end early or hold fewer than five stats for a role.
    static std::optional<RuntimeConfig> FromByteArray(std::span<const std::uint8_t> bytes);

    bool operator==(const RuntimeConfig&) const = default;
};

}  // namespace vandoria::sim

#pragma once

#include <array>
#include <cstdint>

#include "platform/lockstep/frame/Checksum.h"
#include "platform/lockstep/frame/References.h"
#include "platform/lockstep/math/Quaternion.h"

namespace vandoria::sim {

using lockstep::AssetId;
using lockstep::EntityRef;
using lockstep::Fixed;
using lockstep::Padding;
using lockstep::PlayerRef;
using lockstep::Quaternion;
using lockstep::Transform;
using lockstep::Vector2;
using lockstep::Vector3;
using namespace lockstep::literals;

inline constexpr int kPlayerSlots = 2;
inline constexpr int kTeamSize = 4;
inline constexpr PlayerRef kHomePlayer = PlayerRef::FromIndex(0);
inline constexpr PlayerRef kAwayPlayer = PlayerRef::FromIndex(1);

/// A footballer's role.
enum class PlayerType : std::int32_t { GoalKeeper, Defender, Support, Sniper };

/// What a footballer is doing. `Shooting` follows a shot or a pass; `Tackling` is a slide.
enum class PlayerState : std::int32_t { Normal, Shooting, Passing, Tackling, Super, Stun, Falling };

enum class MatchState : std::int32_t { Init, Starting, KickOff, InGame, SuperScene, Goal, ResetField, EndMatch, Exit };

enum class TutorialState : std::int32_t {
    Init,
    Greetings,
    Move,
    Pass,
    BlockOpp,
    Slide,
    Shoot,
    Super,
    FreePlay,
    End,
    Exit
};

enum class InputButtons : std::int32_t { Shoot = 1, Pass = 2, Start = 4 };

enum class StatValue : std::int32_t { Speed, Power, Dribling, Tackling, GoalKeeping };

/// One footballer's stats, in StatValue order.
using Stats = std::array<std::int32_t, 5>;

/// A side's stats, in PlayerType order.
using TeamStats = std::array<Stats, kTeamSize>;

}  // namespace vandoria::sim

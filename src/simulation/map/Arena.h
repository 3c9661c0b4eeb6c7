#pragma once

#include "simulation/records/Types.h"

/// The one arena that every stadium is built round. Y is up, X runs across the pitch and Z along it, with the centre
/// spot at the origin. The home side attacks +Z.
namespace vandoria::sim::arena {

/// To the faces of the walls; the end walls stand on the goal lines.
inline constexpr Fixed kHalfWidth = 6;
inline constexpr Fixed kHalfLength = 12;
inline constexpr Fixed kCeilingHeight = 6;

inline constexpr Fixed kGoalHalfWidth = 2.25_fx;
inline constexpr Fixed kGoalHeight = 2.4_fx;
/// From the goal line to the back of the net.
inline constexpr Fixed kGoalDepth = 2;

/// Also the height of a footballer's position above his feet.
inline constexpr Fixed kBallRadius = 0.2_fx;
inline constexpr Fixed kFootballerRadius = 0.35_fx;
inline constexpr Fixed kFootballerHeight = 1.8_fx;

}  // namespace vandoria::sim::arena

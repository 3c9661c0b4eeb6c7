#pragma once

#include "scenes/figure/motion/Stance.h"

/// What the footballer can do. Times are in seconds; a `phase` runs from 0 to 1 over one round.
namespace vandoria::figure {

Stance Idle(float phase, bool keeper);
/// Two steps. `effort` is 1 in a sprint, and `heading` the degrees to his right in which he travels.
Stance Run(float phase, float effort, float heading);
Stance Dizzy(float phase);
Stance Sulk(float phase);
Stance HoldBall();

// The ball leaves as a kick is announced, so each of these strikes almost at once.
inline constexpr float kKickTime = 0.5f;
Motion Kick();
Motion SpinningKick();
Motion Volley();
Motion OverheadKick();

inline constexpr float kSlideTime = 0.7f;
Motion Slide();

inline constexpr float kFallTime = 1.9f;
inline constexpr float kFallImpact = 0.5f;
Motion Fall();

inline constexpr float kDiveTime = 1.1f;
Motion DiveRight();
Motion DiveHigh();

inline constexpr float kVictoryTime = 2.5f;
Motion Victory();

inline constexpr float kCheerTime = 1.4f;
inline constexpr int kCheers = 3;
Motion Cheer(int kind);
Motion PowerUp();

}  // namespace vandoria::figure

#pragma once

#include "platform/lockstep/physics/SphereMotion.h"
#include "simulation/map/Arena.h"
#include "simulation/state/Frame.h"

namespace vandoria::sim {

// The tags of the static colliders.
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kBarrierTag = "Barrier";
inline constexpr std::string_view kFieldBoundsTag = "FieldBounds";
inline constexpr std::string_view kOuterBoundsTag = "OuterBounds";

// The user tags of the dynamic colliders.
inline constexpr int kFootballerTag = 0;
inline constexpr int kBallTag = 1;
inline constexpr int kGoalZoneTag = 3;

/// The kicks and the prediction work with a fall of g t^2, without the usual half, so the ball feels twice the gravity.
inline constexpr lockstep::SphereMaterial kBallMaterial = {.radius = arena::kBallRadius,
                                                           .gravityScale = 2,
                                                           .rollingLoss = 3,
                                                           .groundBounce = 0.5_fx,
                                                           .wallBounce = 0.6_fx,
                                                           .slowestBounce = 1};

/// Fills a new frame with the ball, the sides, the footballers and the marker, as they stand for the kick-off.
void CreateEntities(Frame& frame);

/// The ground, the walls and the bounds.
lockstep::Scene StaticColliders();

using Colliders = lockstep::FixedList<lockstep::Collider, lockstep::kMostColliders>;

/// The static colliders, and those of the entities where they now stand.
Colliders AllColliders(const Frame& frame);

}  // namespace vandoria::sim

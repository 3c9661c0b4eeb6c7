#pragma once

#include "platform/engine/graphics/MeshBuilder.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "simulation/map/Arena.h"

namespace vandoria::stadium {

inline constexpr float kHalfWidth = sim::arena::kHalfWidth.ToFloat();
inline constexpr float kHalfLength = sim::arena::kHalfLength.ToFloat();
inline constexpr float kGoalHalfWidth = sim::arena::kGoalHalfWidth.ToFloat();
inline constexpr float kGoalHeight = sim::arena::kGoalHeight.ToFloat();
inline constexpr float kGoalDepth = sim::arena::kGoalDepth.ToFloat();
inline constexpr float kBallRadius = sim::arena::kBallRadius.ToFloat();
/// Of the far wall, which the advertising boards cover.
inline constexpr float kBoardHeight = 0.75f;

/// The order in which see-through scenery is drawn, all of it before the effects.
enum Depth { kShadeDepth = -9, kLineDepth, kCrowdDepth, kPropDepth, kGlassDepth, kNetDepth };

/// A point of the ground, from its X and Z.
constexpr Vec3 OnGround(Vec2 place, float height = 0) {
    return {place.x, height, place.y};
}

Colour Darker(Colour colour, float share);

MeshRenderer& AddMesh(SceneObject& parent, std::string name, const MeshBuilder& shapes, Material material = {});

/// A box with its light painted on: a bright top, and sides that darken toward the ground.
void AddBlock(MeshBuilder& shapes, Vec3 low, Vec3 high, Colour colour);

/// A band between two edges, whose colour runs from the first to the second.
void AddFade(MeshBuilder& shapes, Vec3 from, Vec3 to, Vec3 across, Colour first, Colour second);

/// A level line with soft edges, which looks smooth without multisampling.
void AddStroke(MeshBuilder& shapes, const std::vector<Vec3>& path, float width, Colour colour);

}  // namespace vandoria::stadium

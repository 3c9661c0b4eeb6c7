#pragma once

#include "match/runner/EntityView.h"
#include "platform/engine/graphics/MeshRenderer.h"

/// The templates of the match's entities.
namespace vandoria::stadium {

/// The ball alone, as a child.
MeshRenderer& AddBallModel(SceneObject& parent);

void BuildBallView(EntityView& view);
void BuildLandingView(EntityView& view);
void BuildFootballerView(EntityView& view, sim::PlayerType role);

}  // namespace vandoria::stadium

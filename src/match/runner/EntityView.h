#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "platform/lockstep/runner/Runner.h"
#include "simulation/Soccer.h"

namespace vandoria {

/// Keeps its object where an entity of the match is: between the last two predicted ticks, and gliding over the
/// correction that a rollback makes.
class EntityView : public Component {
public:
    explicit EntityView(sim::EntityRef entity) : entity(entity) {}

    void Follow(const lockstep::Runner<sim::Soccer>& runner);

    const sim::EntityRef entity;

private:
    /// What is shown beyond the predicted position; it dies away.
    Vec3 error{0};
    Vec3 lastPredicted{0};
    int lastTick = 0;
};

}  // namespace vandoria

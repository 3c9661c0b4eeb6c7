/*
 * Builds a child object with a view for the ball, the landing marker and each footballer, then
 * passes the runner to all of them on Follow.
 */
#include "match/runner/EntityViews.h"

#include "match/runner/Conversions.h"
#include "platform/engine/scene/Template.h"

namespace vandoria {

void EntityViews::Create(const sim::Frame& frame) {
    Object().DestroyChildren();
    // The list goes together with the children, or Follow would still drive the old views.
    views.clear();
    Add("Ball", frame.ball, ball);
    Add("LandingMarker", frame.marker, marker);
    for (const sim::Footballer& player : frame.footballers) {
        // This wrapper is itself never empty, so the check for a missing callback is made inside
        // it.
        Add("Footballer", player, [&](EntityView& view) {
            if (footballer) footballer(view, player.playerType);
        });
    }
}

void EntityViews::Add(const std::string& name, const sim::Entity& entity,
                      const std::function<void(EntityView&)>& build) {
    Instantiate(name, &Object(), [&](SceneObject& object) {
        object.localPosition = ToEngine(entity.position);
        object.localRotation = ToEngine(entity.rotation);
        views.emplace_back(object.Add<EntityView>(entity.entity));
        if (build) build(*views.back());
    });
}

void EntityViews::Follow(const lockstep::Runner<sim::Soccer>& runner) {
    for (const Ref<EntityView>& view : views) view->Follow(runner);
}

}  // namespace vandoria

#pragma once

#include "match/runner/EntityView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/effects/TrailRenderer.h"

namespace vandoria {

/// A light stand-in for `PlayerComponent`: the figure idles, out of step with its neighbours.
class EntityQuantumAnim : public Component {
public:
    /// Dresses the figure as that side's footballer.
    void InitPlayerStats(sim::PlayerType ptype, bool isLocal);
    void DisableSlideFX();

    Ref<TrailRenderer> slideFX;
    Ref<ParticleEffect> grassFX;

private:
    void OnFirstFrame() override;
    void Update() override;

    Ref<EntityView> parentView;
    Ref<Animator> animator;
    float currentSpeed = 0;
};

}  // namespace vandoria

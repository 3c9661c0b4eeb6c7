#pragma once

#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/TrailRenderer.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace vandoria {

/// Ends the trail of a ball that has slowed down, and can show an aim from the ball.
class BallFX : public Component {
public:
    /// Both need `arrow` and `lineArrow`.
    void UpdateShotTrajectory(Vec3 forward, float power, Vec3 position);
    void DisableShootTraj();

    Ref<TrailRenderer> trailShoot;
    Ref<MeshRenderer> arrow;
    Ref<LineRenderer> lineArrow;
    Colour weak = kWhite;
    Colour strong = kWhite;
    float lenghtTraj = 0.1f;

private:
    void OnFirstFrame() override;
    void Update() override;
    void ShowAim(bool shown);
};

}  // namespace vandoria

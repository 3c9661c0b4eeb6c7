#pragma once

#include "platform/engine/animation/Clip.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/effects/TrailRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "shell/sound/SoundEmitter.h"
#include "simulation/records/Events.h"

namespace vandoria {

class CameraNoise;

/// Shows what happens to the ball: its shadow, its heat, its kicks and bounces, and the shaking of the camera.
class BallGFXManager : public Component {
public:
    void ActivateSuper();
    void DeactivateSuper() { superFX->Stop(); }
    void ElectricImpact(Vec3 position, Vec3 normal);
    void NormalImpact();
    /// Whatever is asked, the frequency is that of every shake.
    void Noise(float amplitudeGain, float frequencyGain = 0);

    /// The ball's hot value.
    int hotness = 0;

    Ref<Visual> ballMesh;
    /// It leaves the ball at the start, and keeps its local height.
    Ref<SceneObject> shadow;
    Ref<ParticleEffect> superFX, impactFX, electricFX, superShoot, shootFX, hotFX;
    Ref<SoundEmitter> impact, impactEl, shootSound, superSound;
    /// From cold at 0 to the heat of a super shot at 1.
    std::vector<Key<Colour>> gradient{{0, kWhite}};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnImpact(const sim::EventBallImpact& event);
    void OnBallShoot(const sim::EventBallShoot& event);
    void OnGoal(const sim::EventOnGoal& event);

    void Shake(float seconds);
    Task _ProcessShake(float shakeTiming);
    void PlaceShadow();
    void Show(bool shown);
    void ShowHeat();

    Ref<TrailRenderer> shotTrail;
    Ref<CameraNoise> noise;
    TaskHandle shake;
};

}  // namespace vandoria

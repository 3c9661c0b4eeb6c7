#pragma once

#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// The cut-scene of a super shot. It covers the match for as long as the object of `cam` is shown.
class SuperTrigger : public Component {
public:
    // The clips call these. An index that names nothing does nothing.
    void HideBall() { ballrenderer->SetEnabled(false); }
    void ShowBall() { ballrenderer->SetEnabled(true); }
    void SwitchBgColor(int index);
    void PlayParticleEffects(int effectID);
    void StopParticleEffects(int effectID);
    void PlaySound(int effectID);
    void PlayObjectEffects(int effectID);
    void StopObjectEffects(int effectID);
    void SuperEnd() { cam->Object().SetActive(false); }
    /// The cut-scene is on screen.
    bool IsShowing() const { return cam && cam->Object().IsActive(); }

    /// Set it to play scene `TypeAnim` from the next update.
    bool startAnim = false;
    int TypeAnim = 0;
    /// Holds everything at its start.
    bool resetAnim = false;

    std::vector<Colour> BGcolors;
    std::vector<Ref<ParticleEffect>> effects;
    std::vector<std::string> sounds;
    std::vector<Ref<SceneObject>> staticEffects;
    Ref<Animator> player, ball, cam;
    Vec3 startball{0};
    Ref<Visual> ballrenderer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { SuperEnd(); }
    void Update() override;
    void Rewind();
};

}  // namespace vandoria

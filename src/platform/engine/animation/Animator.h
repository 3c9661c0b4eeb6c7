#pragma once

#include "platform/engine/animation/AnimatorLayer.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Plays clips on figures and widgets alike, in the late update. Disabling it rewinds it to its first states.
///
///     const Channel alpha = animator.Bind(0, {&group, &Group::SetAlpha});
///     animator.Layer().AddState("Hidden", {});
///     animator.Layer().AddState("Shown", Clip{.duration = 0.3f}.Keys(alpha, {{0, 0}, {0.3f, 1}}));
///     animator.Layer().AddTransition({.to = "Shown", .when = {Condition::Is("Show", true)}});
class Animator : public Component {
public:
    /// `apply` is handed the channel's value every frame: `rest`, unless a clip says otherwise.
    Channel Bind(float rest, Callback<float> apply);
    /// These drive an object's local values, which rest where they are now. Rotations are Euler angles.
    VectorChannel BindPosition(SceneObject& target);
    VectorChannel BindRotation(SceneObject& target);
    VectorChannel BindScale(SceneObject& target);

    /// Made when first asked for.
    AnimatorLayer& Layer(size_t index = 0);
    void SetLayerWeight(size_t index, float weight) { Layer(index).weight = weight; }

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { parameters.triggers.insert(name); }
    void SetFloat(const std::string& name, float value) { parameters.values[name] = value; }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
    float GetFloat(const std::string& name) const { return parameters.Value(name); }

    /// Of layer 0. `progress` runs from 0 at the start of the state's clip to 1 at its end.
    void Play(const std::string& state, float progress = 0) { Layer().Play(state, progress); }
    std::string CurrentState() { return Layer().CurrentState(); }
    /// Plays the current state again from there.
    void Restart(float progress = 0) { Layer().progress = progress; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    VectorChannel BindVector(Vec3 restValue, bool angles, Callback<Vec3> apply);
    void CallDue();

    AnimatorParameters parameters;
    std::deque<AnimatorLayer> layers;
    Pose rest;
    std::vector<bool> isAngle;
    std::vector<std::function<void(Pose&)>> outputs;
};

}  // namespace vandoria

/*
 * Blends clips into a pose each late update and hands the result to the bound targets. Each
 * binding reserves places in `rest` and `isAngle`, which must stay equally long, and adds an
 * output that reads those places back. `LateUpdate` starts from the rest pose, lets the layers
 * change it in order, runs the outputs, and only then the callbacks that fell due.
 */
#include "platform/engine/animation/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

Channel Animator::Bind(float restValue, Callback<float> apply) {
    const Channel channel{rest.values.size()};
    rest.values.push_back(restValue);
    isAngle.push_back(false);
    outputs.push_back([channel, apply = std::move(apply)](Pose& pose) { apply(pose[channel]); });
    return channel;
}

VectorChannel Animator::BindVector(Vec3 restValue, bool angles, Callback<Vec3> apply) {
    // The index of the first of three values: bound first, a vector takes 0 to 2 and the next
    // channel is 3.
    const VectorChannel channel{rest.values.size()};
    rest.values.insert(rest.values.end(), {restValue.x, restValue.y, restValue.z});
    isAngle.resize(rest.values.size(), angles);
    outputs.push_back([channel, apply = std::move(apply)](Pose& pose) { apply(pose.Get(channel)); });
    return channel;
}

VectorChannel Animator::BindPosition(SceneObject& target) {
    return BindVector(target.localPosition, false, {&target, [&target](Vec3 value) { target.localPosition = value; }});
}

VectorChannel Animator::BindRotation(SceneObject& target) {
    return BindVector(EulerAngles(target.localRotation), true,
                      {&target, [&target](Vec3 value) { target.localRotation = Euler(value); }});
}

VectorChannel Animator::BindScale(SceneObject& target) {
    return BindVector(target.localScale, false, {&target, [&target](Vec3 value) { target.localScale = value; }});
}

AnimatorLayer& Animator::Layer(size_t index) {
    // Growing a deque at its end leaves references to its elements valid, so layers handed out
    // earlier can still be used.
    if (index >= layers.size()) layers.resize(index + 1);
    return layers[index];
}

void Animator::LateUpdate() {
    Pose pose = rest;
    for (AnimatorLayer& layer : layers) {
        layer.Advance(Time::Delta(), parameters);
        layer.Apply(pose, parameters, isAngle);
    }
    for (const auto& output : outputs) output(pose);
    CallDue();
}

// The outputs do not run here, so the targets keep their last values until the next late update.
void Animator::OnDisable() {
    for (AnimatorLayer& layer : layers) {
        layer.shown = {};
        layer.Enter(0, 0);
    }
    CallDue();
}

void Animator::CallDue() {
    // Goes by index, since a callback may add layers, which would invalidate iterators. The
    // exchange empties the list first, so that no callback is called twice.
    for (size_t i = 0; i < layers.size(); ++i) {
        for (const Callback<>& callback : std::exchange(layers[i].due, {})) callback();
    }
}

}  // namespace vandoria

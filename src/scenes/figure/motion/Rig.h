#pragma once

#include "platform/engine/animation/Animator.h"
#include "scenes/figure/Joints.h"
#include "scenes/figure/motion/Stance.h"

namespace vandoria::figure {

using JointObjects = std::array<Ref<SceneObject>, kJointCount>;

/// Turns stances into the channels of a figure's animator.
class Rig {
public:
    Rig(Animator& animator, const JointObjects& joints);

    Clip Once(float duration, Motion motion) const;
    Clip Loop(float duration, Motion motion) const;
    /// Leaves the rest of the body to the layer below.
    Clip ArmsOnly(const Stance& stance) const;

private:
    void Write(const Stance& stance, Pose& pose) const;
    void WriteArms(const Stance& stance, Pose& pose) const;
    /// How far below the hips the body reaches.
    float Reach(const Pose& pose) const;

    VectorChannel hips;
    std::array<VectorChannel, kJointCount> turns;
};

}  // namespace vandoria::figure

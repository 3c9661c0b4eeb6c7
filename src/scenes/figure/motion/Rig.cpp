/*
 * Translates a stance, given in body terms such as forward and outward, into joint rotations and a
 * hip position. Clips made here call back into the rig at each moment they are played, writing the
 * rotations first and then lifting the hips so that no pad goes below the ground.
 */
#include "scenes/figure/motion/Rig.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria::figure {
namespace {

/// A ball on a joint, with which the body can touch the ground.
struct Pad {
    Joint joint;
    Vec3 centre;
    float radius;
};

// Listed for one side only, as `Reach` walks the table once for each side.
constexpr Pad kPads[] = {
    {kHips, {0, 0, 0}, 0.19f},           {kHead, {0, 0.34f, 0}, 0.31f},      {kKnee, {0, 0, 0}, 0.08f},
    {kFoot, {0, -0.07f, -0.04f}, 0.06f}, {kFoot, {0, -0.07f, 0.19f}, 0.06f},
};

}  // namespace

Rig::Rig(Animator& animator, const JointObjects& joints) : hips(animator.BindPosition(*joints[kHips])) {
    for (size_t joint = 0; joint < joints.size(); ++joint) turns[joint] = animator.BindRotation(*joints[joint]);
}

Clip Rig::Once(float duration, Motion motion) const {
    // The clip owns copies of the rig and the motion, so it can outlive both originals.
    return Clip{.duration = duration}.Drive(
        [rig = *this, motion = std::move(motion)](float seconds, Pose& pose) { rig.Write(motion(seconds), pose); });
}

Clip Rig::Loop(float duration, Motion motion) const {
    Clip clip = Once(duration, std::move(motion));
    clip.loops = true;
    return clip;
}

Clip Rig::ArmsOnly(const Stance& stance) const {
    return Clip().Drive([rig = *this, stance](float, Pose& pose) { rig.WriteArms(stance, pose); });
}

void Rig::Write(const Stance& stance, Pose& pose) const {
    pose.Set(turns[kHips], stance.body);
    pose.Set(turns[kSpine], stance.spine);
    pose.Set(turns[kHead], stance.head);
    WriteArms(stance, pose);
    for (const Side side : kSides) {
        const Vec4 leg = side == Side::Right ? stance.rightLeg : stance.leftLeg;
        // A forward swing is a negative pitch here, and `Sign` turns "outward" into the right
        // direction for each side. The foot takes back half of the spread: 28 degrees at the thigh
        // give 14 at the ankle.
        pose.Set(turns[On(side, kThigh)], {-leg[0], 0, Sign(side) * leg[1]});
        pose.Set(turns[On(side, kKnee)], {leg[2], 0, 0});
        pose.Set(turns[On(side, kFoot)], {leg[3], 0, -Sign(side) * leg[1] / 2});
    }
    // Has to come last, since `Reach` reads the rotations back from the pose. A height above the
    // reach lifts him off the ground, a lower one is raised to it.
    pose.Set(hips, {stance.place.x, std::max(stance.place.y, Reach(pose)), stance.place.z});
}

void Rig::WriteArms(const Stance& stance, Pose& pose) const {
    for (const Side side : kSides) {
        const Vec4 arm = side == Side::Right ? stance.rightArm : stance.leftArm;
        pose.Set(turns[On(side, kShoulder)], {-arm[0], 0, Sign(side) * arm[1]});
        pose.Set(turns[On(side, kElbow)], {-arm[2], Sign(side) * arm[3], 0});
    }
}

float Rig::Reach(const Pose& pose) const {
    float reach = 0;
    for (const Side side : kSides) {
        // Taken by value, because the walk up to the hips overwrites both `joint` and `point`.
        for (auto [joint, point, radius] : kPads) {
            for (; joint != kHips; joint = kJointPlaces[joint].parent) {
                // Carries the point from the joint's space into its parent's. The hips' own turn
                // is applied after the loop.
                point = BoneTo(joint, side) + Euler(pose.Get(turns[On(side, joint)])) * point;
            }
            reach = std::max(reach, radius - (Euler(pose.Get(turns[kHips])) * point).y);
        }
    }
    return reach;
}

}  // namespace vandoria::figure

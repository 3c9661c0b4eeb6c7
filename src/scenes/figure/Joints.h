#pragma once

#include <array>

#include "platform/engine/graphics/Mesh.h"

/// The footballer is 1.8 tall, stands on the origin and faces +Z. He is modelled with arms and legs straight down.
namespace vandoria::figure {

/// `kPelvis`, `kChest` and `kJaw` never turn: they are scaled to give each build its shape.
enum Joint : uint8_t {
    kHips,
    kPelvis,
    kSpine,
    kChest,
    kHead,
    kJaw,
    kShoulder,
    kElbow,
    kThigh,
    kKnee,
    kFoot,
    /// The left limbs follow the right ones, in the same order.
    kJointCount = kFoot + 1 + (kFoot + 1 - kShoulder),
};

enum class Side { Right, Left };

inline constexpr std::array kSides{Side::Right, Side::Left};

/// The sign of X on that side.
constexpr float Sign(Side side) {
    return side == Side::Right ? 1 : -1;
}

constexpr Joint On(Side side, Joint joint) {
    return side == Side::Left && joint >= kShoulder ? Joint(joint + kFoot + 1 - kShoulder) : joint;
}

struct JointPlace {
    const char* name;
    Joint parent;
    Vec3 position;
};

/// Up to the right foot; the left side mirrors it. The hips, being the root, name themselves as their parent.
inline constexpr std::array<JointPlace, kFoot + 1> kJointPlaces{{
    {"Hips", kHips, {0, 0.58f, 0}},
    {"Pelvis", kHips, {0, 0.58f, 0}},
    {"Spine", kHips, {0, 0.66f, 0}},
    {"Chest", kSpine, {0, 0.85f, 0}},
    {"Head", kSpine, {0, 1.12f, 0}},
    {"Jaw", kHead, {0, 1.2f, 0}},
    {"Shoulder", kSpine, {0.245f, 0.99f, 0}},
    {"Elbow", kShoulder, {0.245f, 0.77f, 0}},
    {"Thigh", kHips, {0.12f, 0.54f, 0}},
    {"Knee", kThigh, {0.12f, 0.33f, 0}},
    {"Foot", kKnee, {0.12f, 0.13f, 0}},
}};

/// From the joint's parent to the joint.
constexpr Vec3 BoneTo(Joint joint, Side side = Side::Right) {
    const Vec3 bone = kJointPlaces[joint].position - kJointPlaces[kJointPlaces[joint].parent].position;
    return {bone.x * Sign(side), bone.y, bone.z};
}

}  // namespace vandoria::figure

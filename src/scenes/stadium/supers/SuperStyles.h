#pragma once

#include "platform/engine/animation/Clip.h"
#include "platform/engine/effects/ParticleEffect.h"

namespace vandoria::stadium {

/// How one super shot is filmed and what is added to it.
struct SuperStyle {
    const char* sound;
    /// The background while the force gathers, and from the strike on.
    Colour gathering;
    Colour striking;
    Colour accent;
    /// When the effects begin.
    float chargeTime;
    std::vector<ParticleSettings> onBall;
    std::vector<ParticleSettings> onGround;
    /// The point that the camera looks at.
    std::vector<Key<Vec3>> focus;
    /// The camera's pitch, yaw and roll.
    std::vector<Key<Vec3>> angles;
    std::vector<Key<float>> distance;
};

/// In the order of `figure::SuperShots()`.
std::vector<SuperStyle> SuperStyles();

}  // namespace vandoria::stadium

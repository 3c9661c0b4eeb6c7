/*
 * Eases a focus point towards the target's scaled position, then places the camera at an offset
 * from it, looking back at it.
 */
#include "platform/engine/cameras/FollowRig.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/cameras/CameraNoise.h"

namespace vandoria {

void FollowRig::LateUpdate() {
    const Vec3 goal = target ? glm::clamp(target->Position() * share, -reach, reach) : Vec3(0);
    // The first update jumps to the goal, so the camera does not glide in from the origin.
    const bool smooth = std::exchange(placed, true) && damping > 0;
    focus = smooth ? Lerp(goal, focus, std::exp(-Time::Delta() / damping)) : goal;

    SceneObject& camera = Object();
    const Vec3 arm = camera.Parent() ? camera.Parent()->Rotation() * offset : offset;
    const CameraNoise* const noise = camera.Get<CameraNoise>();
    camera.SetPosition(focus + arm);
    camera.SetRotation(LookRotation(-arm) * (noise ? noise->Wobble() : kNoRotation));
}

}  // namespace vandoria

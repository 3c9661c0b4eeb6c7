#include "match/ball/Rolling.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace vandoria {

void Rolling::LateUpdate() {
    // Any faster, and the pattern would flicker in place of turning.
    constexpr float kMostRadiansAFrame = 0.4f;
    const Vec3 position = Object().Position();
    const Vec3 axis = glm::cross(kUp, position - std::exchange(lastPosition, position));
    if (const float distance = glm::length(axis); distance > 0) {
        turn = glm::normalize(glm::angleAxis(std::min(distance / radius, kMostRadiansAFrame), axis / distance) * turn);
    }
    Object().SetRotation(turn);
}

}  // namespace vandoria

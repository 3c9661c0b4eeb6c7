/*
 * Finds the main camera among the live ones, and turns an object's place and the lens settings
 * into a left-handed view and projection. WorldToScreen uses the same matrix, so its points match
 * a picture drawn at the same aspect.
 */
#include "platform/engine/cameras/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/engine/scene/Roster.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : Roster<Camera>::Live()) {
        if (camera && camera->Object().tag == kMainTag) return camera.Get();
    }
    return nullptr;
}

void Camera::OnEnable() {
    Roster<Camera>::Enrol(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Viewpoint Camera::Eye() const {
    const Quat rotation = Object().Rotation();
    return {Object().Position(), rotation * kRight, rotation * kUp, rotation * kForward};
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Viewpoint eye = Eye();
    const Mat4 view = glm::lookAtLH(eye.position, eye.position + eye.forward, eye.up);
    // With a narrowest aspect of 1.6, a picture of 0.8 sees twice the height, which keeps the
    // width of 1.6. Wider pictures stay at 1.
    const float widening = std::max(narrowestAspect / aspect, 1.0f);
    if (orthographicSize > 0) {
        const Vec2 half = Vec2(aspect, 1) * orthographicSize * widening;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
    }
    // The height seen grows with the tangent of half the angle, so the tangent is widened and not
    // the angle.
    const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
    return glm::perspectiveLH_NO(angle, aspect, nearPlane, farPlane) * view;
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point, Vec2 screenSize) const {
    const Viewpoint eye = Eye();
    // Dividing by a `w` that is not positive would mirror points behind the eye onto the screen.
    if (glm::dot(point - eye.position, eye.forward) <= 0) return std::nullopt;
    const Vec4 clip = ViewProjection(screenSize.x / screenSize.y) * Vec4(point, 1);
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * screenSize;
}

TexturePtr MakeRenderTarget(int width, int height) {
    return std::make_shared<Texture>(Texture{.kind = Texture::Kind::RenderTarget, .width = width, .height = height});
}

}  // namespace vandoria

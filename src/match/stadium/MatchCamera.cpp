#include "match/stadium/MatchCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/Mixer.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/FollowRig.h"
#include "platform/ui/layout/Canvas.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

/// Whatever the preset's field of view, the picture is twice this high at the point looked at.
constexpr float kHalfHeightSeen = 5.8f;
/// The camera stops where the picture's edge is this far along the pitch, a little behind the net.
constexpr float kFarthestSeen = 15.6f;
/// The shares of the ball's way that it goes along the pitch and across it.
constexpr float kShareAlong = 0.85f;
constexpr float kShareAcross = 0.26f;
/// It looks this far past the ball, which leaves room for the stands and the scoreboard.
constexpr float kLookAhead = 1.1f;

CamPreset CurrentPreset() {
    const Ref<GlobalGameManager> game = GlobalGameManager::IfExists();
    const bool usable = game && game->gameConfig.currentCam.camFov > 0 && game->gameConfig.currentCam.camFov < 180;
    return usable ? game->gameConfig.currentCam : GameConfig::kSideCamera;
}

}  // namespace

void MatchCamera::OnCreate() {
    const CamPreset preset = CurrentPreset();
    const float distance = kHalfHeightSeen / std::tan(glm::radians(preset.camFov / 2));
    focus = Object().Parent()->AddChild("Focus");
    Object().GetOrAdd<Camera>().fieldOfView = preset.camFov;
    FollowRig& rig = Object().GetOrAdd<FollowRig>();
    rig.offset = Euler({preset.camPitch, preset.camRotation, 0}) * kForward * -distance;
    rig.target = focus;
}

void MatchCamera::Update() {
    const Vec3 play = ball ? ball->Position() : Vec3(0);
    const Vec3 right = Object().Rotation() * kRight;
    const float reach = std::max(kFarthestSeen - HalfWidthSeen() * std::abs(right.z), 0.0f);
    const Vec3 place{play.x * kShareAcross, 0, glm::clamp(play.z * kShareAlong, -reach, reach)};
    focus->SetPosition(place + glm::cross(right, kUp) * kLookAhead);
    if (auto* mixer = FindService<audio::Mixer>()) mixer->SetListener(Object().Position(), right);
}

float MatchCamera::HalfWidthSeen() const {
    const Vec2 screen = Static<CanvasScreen>().size;
    return kHalfHeightSeen * std::max(screen.x / screen.y, Object().Get<Camera>()->narrowestAspect);
}

}  // namespace vandoria

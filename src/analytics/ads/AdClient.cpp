/*
 * Counts how often advertising surfaces are really looked at. Surfaces enrol in a roster while
 * they are enabled, and the client's `Watch` task walks that roster at a fixed interval, testing
 * each surface against the game camera.
 */
#include "analytics/ads/AdClient.h"

#include "platform/engine/Engine.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/scene/Roster.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria {
namespace {

constexpr float kLookInterval = 0.25f;

}  // namespace

void AdSurface::OnEnable() {
    Roster<AdSurface>::Enrol(*this);
}

void AdSurface::OnDisable() {
    Roster<AdSurface>::Leave(*this);
}

void AdClient::SetConsent(bool granted, std::string text) {
    consentGranted = granted;
    consentText = std::move(text);
}

Task AdClient::Watch() {
    // The wait stands in the loop's header, so a `continue` for a missing camera still waits
    // instead of spinning.
    for (;; co_await Seconds(kLookInterval)) {
        if (!gameViewCamera) continue;
        for (const Ref<AdSurface>& surface : Roster<AdSurface>::Live()) {
            if (!surface) continue;
            // Four successful looks in a row add up to 1 and make an impression; one miss starts
            // the count again from 0.
            surface->secondsInView = Sees(surface->Object()) ? surface->secondsInView + kLookInterval : 0;
            if (surface->secondsInView < kImpressionSeconds) continue;
            surface->secondsInView = 0;
            ++surface->impressions;
        }
    }
}

bool AdClient::Sees(const SceneObject& surface) const {
    const Vec3 centre = surface.Position();
    // The forward must point away from the viewer: a camera at z 0 sees a board at z 10 whose
    // forward is +z, but not one facing the other way or edge-on.
    if (glm::dot(centre - gameViewCamera->Object().Position(), surface.Forward()) <= 0) return false;
    const Vec2 screen = Static<CanvasScreen>().size;
    const std::optional<Vec2> point = gameViewCamera->WorldToScreen(centre, screen);
    return point && Area{Vec2(0), screen}.Contains(*point);
}

void AimAdsThroughMainCamera() {
    if (AdClient* client = FindByType<AdClient>()) client->gameViewCamera = Camera::Main();
}

}  // namespace vandoria

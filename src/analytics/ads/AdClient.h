#pragma once

#include <map>
#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class Camera;

/// A board's face. It lies in its object's XY plane, and is seen from the side that its forward points away from.
class AdSurface : public Component {
public:
    /// One for each unbroken stretch of `AdClient::kImpressionSeconds` in the game view.
    int impressions = 0;

private:
    friend class AdClient;
    void OnEnable() override;
    void OnDisable() override;

    float secondsInView = 0;
};

/// The in-stadium advertising client: it watches the surfaces through the game's camera and counts their impressions.
class AdClient : public Component {
public:
    static constexpr float kImpressionSeconds = 1;

    bool IsStarted() const { return IsLive(); }
    void SetConsent(bool granted, std::string text);
    void SetMetric(const std::string& name, double value) { metrics[name] = value; }

    Ref<Camera> gameViewCamera;
    bool consentGranted = false;
    std::string consentText;
    std::map<std::string, double> metrics;

private:
    void OnEnable() override { watching = Run(Watch()); }
    void OnDisable() override { watching.Stop(); }
    Task Watch();
    bool Sees(const SceneObject& surface) const;

    TaskHandle watching;
};

/// Gives the scene's main camera to the advertising client, if there is one.
void AimAdsThroughMainCamera();

}  // namespace vandoria

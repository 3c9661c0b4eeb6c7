#pragma once

#include "platform/base/Json.h"

namespace vandoria {

enum class CameraAngle { TopDown, SideCam, IsoCam };

/// All in degrees.
struct CamPreset {
    float camRotation = 0;
    float camPitch = 0;
    float camFov = 0;
    CameraAngle camType = CameraAngle::TopDown;

    void Describe(JsonCursor& json);
};

/// The match settings, which the title data can replace. Times are in seconds.
struct GameConfig {
    static constexpr CamPreset kTopDownCamera{0, 60, 40, CameraAngle::TopDown};
    static constexpr CamPreset kSideCamera{-90, 40, 30, CameraAngle::SideCam};

    int matchduration = 150;
    int goaltowin = 0;
    float powermod = 2.5f;
    float controlmod = 0.75f;
    float speedmod = 1;
    float driblemod = 1;
    float slidingmod = 2;
    float keepmod = 1;
    float stuncooldownmin = 1.5f;
    float stuncooldownmax = 2;
    float slidecooldownmin = 0.5f;
    float slidecooldownmax = 1;
    float powerstrength = 6;
    float joyDZ = 0.25f;
    float maxStatsVis = 99;
    float minStatsVis = 16.5f;
    float ballMinDistance = 0.75f;
    float passMultiplier = 1;
    float botminmul = 0.66f;
    float botmaxmul = 1;
    int stepbot = 5;
    int maxballspeed = 20;
    float AirStrikeRange = 1.5f;
    CameraAngle camType = CameraAngle::SideCam;
    std::vector<CamPreset> presets = {kTopDownCamera, kSideCamera};
    CamPreset currentCam = kSideCamera;

    /// An index without a preset leaves the camera as it is.
    void SetCameraType(int presetIndex);

    void Describe(JsonCursor& json);
};

/// What each result of a match earns.
struct EndPoints {
    enum Reward { kGems, kCoins, kPrestige, kRewards };

    /// Always one amount for each `Reward`.
    std::vector<int> winPoints = {0, 0, 0};
    std::vector<int> losePoints = {0, 0, 0};
    std::vector<int> drawPoints = {0, 0, 0};

    void Describe(JsonCursor& json);
};

}  // namespace vandoria

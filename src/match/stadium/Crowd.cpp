/*
 * Rebuilds the stand's quads in every update, one for each fan, so changes to `fans` or
 * `excitement` show in the next one.
 */
#include "match/stadium/Crowd.h"

#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

constexpr float kSwayHeight = 0.04f;
constexpr float kJumpHeight = 0.38f;
constexpr double kJumpsPerSecond = 2.2;

}  // namespace

void Crowd::Update() {
    quads.clear();
    for (const Fan& fan : fans) quads.push_back(Pose(fan));
}

QuadBatch::Quad Crowd::Pose(const Fan& fan) const {
    const bool cheers = excitement > fan.temper;
    // The temper also shifts the beat, so that neighbours do not bounce together: 0.53 times 16 is
    // 8.48, which puts that fan 0.48 of a beat ahead.
    const float beat = static_cast<float>(std::fmod(Time::Now() * kJumpsPerSecond + fan.temper * kLooks, 1));
    const float height = cheers ? Lerp(kSwayHeight, kJumpHeight, excitement) : kSwayHeight;
    const Vec2 cell{1.0f / kLooks, 0.5f};
    // Look 3 while cheering starts at (3/16, 0.5).
    const Vec2 corner = cell * Vec2(fan.look, cheers);
    return {
        .position = fan.seat + kUp * height * std::sin(beat * kPi), .size = fan.size, .uv = {corner, corner + cell}};
}

}  // namespace vandoria

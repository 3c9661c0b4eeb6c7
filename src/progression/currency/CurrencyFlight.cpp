/*
 * Moves its own object to the origin and runs one linear tween, from which the place of each child
 * is computed afresh on every step. No piece keeps state of its own, so a new flight just replaces
 * the tween.
 */
#include "progression/currency/CurrencyFlight.h"

#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

constexpr float kFlightTime = 1.1f;
/// The share of that time over which they set off.
constexpr float kStagger = 0.35f;
constexpr float kScatter = 420;
constexpr float kGoldenAngle = 2.39996f;

}  // namespace

void CurrencyFlight::Play(Rect& origin) {
    if (!IsLive()) return;
    // This comes first, because the counter's centre is then converted into the space of the moved
    // object.
    GetRect().SetScreenPosition(origin.ScreenPosition());
    SceneObject* const counter = FindByName(target);
    const Vec2 to = counter ? GetRect().ScreenToLocal(RectOf(*counter).ScreenArea().Centre()) : Vec2(0);
    flight.Kill();
    flight = Tween(*this, kFlightTime, [this, to](float t) { Show(to, t); }).SetEase(Ease::Linear);
    SoundManager::Instance()->PlayOneShotAttached(sound, Object());
}

void CurrencyFlight::Show(Vec2 to, float progress) {
    const float count = Object().Children().size();
    float index = 0;
    for (const auto& piece : Object().Children()) {
        // Of 10 pieces the sixth, at index 5, sets off at a progress of 0.175 and arrives at
        // 0.825.
        const float t = (progress - kStagger * index / count) / (1 - kStagger);
        const float angle = ++index * kGoldenAngle;
        const Vec2 bend = kScatter * Vec2(std::cos(angle), std::sin(angle));
        piece->SetActive(t > 0 && t < 1 && progress < 1);
        // The sideways bend is zero at both ends, so a piece starts at the origin and ends exactly
        // on the counter.
        piece->localPosition = Vec3(2 * t * (1 - t) * bend + t * t * t * to, 0);
    }
}

}  // namespace vandoria

/*
 * Shows the state of the ball from two sources. Match events set off what happens once, such as
 * kicks, bounces and camera shakes, while LateUpdate reads the verified frame for visibility and
 * heat. The shadow and the electric effect are detached from the ball at the start, so this
 * component places them itself and destroys them at its end. The trail is shared: an ordinary shot
 * starts it, an impact ends it, and the heat colours it.
 */
#include "match/ball/BallGFXManager.h"

#include "match/runner/Conversions.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "platform/engine/cameras/CameraNoise.h"
#include "platform/engine/scene/Roster.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {
namespace {

constexpr float kShakeFrequency = 3;
constexpr float kGoalShakeTime = 1;
constexpr float kSuperShakeTime = 0.5f;
constexpr float kSuperAuraTime = 1;
constexpr float kDistanceToBarrier = 0.25f;
/// At this height the shadow is at its smallest.
constexpr float kShadowHeight = 3;
constexpr float kSmallestShadow = 0.5f;
constexpr float kHottest = 20;

}  // namespace

void BallGFXManager::OnEnable() {
    // Paired with OnDisable, so that the roster lists the component only while it is enabled.
    Roster<BallGFXManager>::Enrol(*this);
}

void BallGFXManager::OnDisable() {
    Roster<BallGFXManager>::Leave(*this);
}

void BallGFXManager::OnFirstFrame() {
    // Without that camera `noise` stays empty, and Noise does nothing.
    if (const SceneObject* const cvcam = FindByName("SideCam")) noise = cvcam->Get<CameraNoise>();
    // As a child the shadow would rise and turn with the ball, but it has to stay on the ground.
    shadow->SetParent(nullptr);
    electricFX->Object().SetParent(nullptr);
    shotTrail = Object().GetInChildren<TrailRenderer>();
    MatchEvents::Subscribe(this, &BallGFXManager::OnImpact);
    MatchEvents::Subscribe(this, &BallGFXManager::OnBallShoot);
    MatchEvents::Subscribe(this, &BallGFXManager::OnGoal);
}

void BallGFXManager::OnDestroy() {
    // Having no parent any more, these two would outlive the ball if they were not destroyed here.
    if (shadow) shadow->Destroy();
    if (electricFX) electricFX->Object().Destroy();
}

void BallGFXManager::OnGoal(const sim::EventOnGoal&) {
    Shake(kGoalShakeTime);
}

void BallGFXManager::OnBallShoot(const sim::EventBallShoot& event) {
    if (event.isSuper) {
        Shake(kSuperShakeTime);
        superShoot->Play();
        ActivateSuper();
    } else {
        shotTrail->emitting = true;
        shootFX->Play();
        shootSound->Play();
    }
}

void BallGFXManager::OnImpact(const sim::EventBallImpact& event) {
    const Vec3 normal = ToEngine(event.normal);
    // At a barrier the effect sits a little behind the ball, against the normal: for a ball at x =
    // 10 and a normal of (1, 0, 0) it appears at x = 9.75.
    event.isBarrier ? ElectricImpact(Object().Position() - normal * kDistanceToBarrier, normal) : NormalImpact();
    shotTrail->emitting = false;
}

void BallGFXManager::ActivateSuper() {
    superSound->Play();
    superFX->Play();
    After(kSuperAuraTime, {this, &BallGFXManager::DeactivateSuper});
}

void BallGFXManager::ElectricImpact(Vec3 position, Vec3 normal) {
    electricFX->Object().SetPosition(position);
    electricFX->Object().SetRotation(LookRotation(normal));
    electricFX->Play();
    impactEl->Play();
}

void BallGFXManager::NormalImpact() {
    impact->Play();
    impactFX->Play();
}

void BallGFXManager::Noise(float amplitudeGain, float) {
    if (!noise) return;
    noise->amplitudeGain = amplitudeGain;
    noise->frequencyGain = kShakeFrequency;
}

void BallGFXManager::Shake(float seconds) {
    // The running shake must be stopped first, or its closing Noise(0) would cut the new one
    // short.
    shake.Stop();
    shake = Run(_ProcessShake(seconds));
}

Task BallGFXManager::_ProcessShake(float shakeTiming) {
    Noise(1);
    // A shake stopped during this wait does not reach Noise(0). Shake starts another at once,
    // which sets the amplitude anew and ends it later.
    co_await Seconds(shakeTiming);
    Noise(0);
}

void BallGFXManager::LateUpdate() {
    // Comes before the check for a frame, so the shadow follows the ball even when there is none.
    PlaceShadow();
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    if (!frame) return;
    // While a keeper holds the ball, the ball, its heat effect, its trail and its shadow are all
    // hidden.
    Show(!frame->KeeperHoldsBall());
    hotness = frame->ball.hotValue;
    ShowHeat();
}

void BallGFXManager::PlaceShadow() {
    const Vec3 ball = Object().Position();
    // The shadow's own height serves as the ground, and is written back unchanged.
    const float ground = shadow->Position().y;
    shadow->SetPosition({ball.x, ground, ball.z});
    // A ball 1.5 above the ground is halfway to `kShadowHeight`, which gives a scale of 0.75.
    shadow->localScale = Vec3(Lerp(1.0f, kSmallestShadow, (ball.y - ground) / kShadowHeight));
}

void BallGFXManager::Show(bool shown) {
    ballMesh->Object().SetActive(shown);
    hotFX->Object().SetActive(shown);
    shotTrail->Object().SetActive(shown);
    shadow->SetActive(shown);
}

void BallGFXManager::ShowHeat() {
    const bool isHot = hotness > 1;
    // Started or stopped only on a change, so that a burning effect is not started anew each
    // frame.
    if (isHot != hotFX->IsPlaying()) isHot ? hotFX->Play() : hotFX->Stop();
    // Hotness 10 reads the gradient at 0.5, and anything up to 1 counts as cold and reads it at 0.
    hotFX->startColour = ValueAt(gradient, isHot ? static_cast<float>(hotness) / kHottest : 0);
    // The trail takes the same colour but always with full alpha, even where the gradient is
    // transparent.
    shotTrail->startColour = shotTrail->endColour = WithAlpha(hotFX->startColour, 1);
}

}  // namespace vandoria

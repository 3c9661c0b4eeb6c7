/*
 * Turns kick requests into ball velocity. OnPass aims by BallisticVel, a shot by the kicker's
 * facing and shot stats; both end in Release, which names the shooter and frees the ball. A full
 * meter splits an outfield player's shot in two: OnShoot only arms it, and the later OnSuperEnd
 * strikes it. The heat, power and shot position left in MatchBall are what a keeper's save is
 * judged by.
 */
#include "simulation/ball/BallSystem.h"
#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"
#include "simulation/match/TutorialSystem.h"

namespace vandoria::sim {
namespace {

/// Shares of AirStrikeRange.
constexpr Fixed kGroundReach = 0.75_fx;
constexpr Fixed kHeightReach = Fixed::FromRaw(87381);

constexpr Fixed kSuperPitch = 5;
constexpr Fixed kWarningRange = 16;

bool IsHeldByAnother(const MatchBall& ball, const Footballer& kicker) {
    return ball.currentOwner && ball.currentOwner != kicker.entity;
}

/// More lenient than `canShoot`: either of the two limits is enough.
bool MayKick(const Tick& tick, const Footballer& kicker) {
    // Who holds the ball may kick it whatever the distance; reach counts for a free ball only.
    if (tick.ball.currentOwner) return !IsHeldByAnother(tick.ball, kicker);
    const BallSystem::Reach reach = BallSystem::ReachOf(tick, kicker);
    return reach.alongGround || reach.inHeight;
}

void Release(Tick& tick, const Footballer& kicker, Vector3 velocity, Fixed power, bool isSuper) {
    MatchBall& ball = tick.ball;
    ball.shooter = ball.lastOwner = kicker.entity;
    ball.currentOwner = {};
    // Strike moves the ball after this, so the distance that warns a keeper counts from where it
    // was before.
    ball.shotPosition = ball.position;
    ball.powerAtShoot = power;
    ball.body.velocity = velocity;
    tick.Raise(EventBallShoot{isSuper});
}

/// Warns the keeper of the goal that the shot points at, however high it flies.
void OnGoalShootCheck(Tick& tick, Vector3 start, Vector3 velocity) {
    const Colliders scene = AllColliders(tick.frame);
    // Level and 16 long whatever the speed, so pitch and power do not matter.
    const Vector3 end = start + Vector3::OnGround(velocity.XZ().Normalized() * kWarningRange);
    for (const lockstep::Hit& hit : LineCast(scene, start, end)) {
        if (hit.collider->userTag != kGoalZoneTag) continue;
        return signals::OnGoalShot(tick, tick.frame.FindSide(hit.collider->entity)->link, hit.point);
    }
}

void Strike(Tick& tick, Footballer& kicker, bool isSuper) {
    const RuntimeConfig& config = tick.config;
    ShootStats& shot = kicker.currentShootStats;
    if (isSuper) shot = {.pitch = kSuperPitch, .power = config.maxStat};
    shot.power = config.powMod * shot.power;

    const Vector3 forward = kicker.Forward();
    const Vector3 direction = Quaternion::Euler(kicker.Right() * -shot.pitch) * Vector3::OnGround(forward.XZ());
    // Power is a share of maxStat: with 50 of 100 and a MaxBallSpeed of 30, the ball leaves at 15.
    const Vector3 velocity = direction * (shot.power / config.maxStat * config.MaxBallSpeed);
    Release(tick, kicker, velocity, shot.power, isSuper);

    const Fixed volleyHeight = 2 * config.minDistPossession;
    const Fixed footHeight = kicker.position.y + forward.y * config.minDistPossession;
    // With minDistPossession 0.6, a ball at 2 is struck from 1.2 and one at 1 from the foot.
    const Fixed height = tick.ball.position.y > volleyHeight ? volleyHeight : footHeight;
    tick.ball.position = Vector3::OnGround(BallSystem::CarryPoint(tick, kicker), height);
    OnGoalShootCheck(tick, tick.ball.position, velocity);
}

/// The kicker holds the ball through the close-up, also when he met it in the air: a ball that dropped at another's
/// feet meanwhile would be his, and the shot and the meter lost.
void ArmSuperShot(Tick& tick, Footballer& kicker) {
    tick.ball.currentOwner = kicker.entity;
    // Above kHottestPass, so that the ball counts as a super shot in flight once OnSuperEnd
    // strikes it.
    tick.ball.hotValue = BallSystem::kSuperHeat;
    tick.ball.body.velocity = {};
    tick.SideOf(kicker).Super = 0;
    signals::OnSuper(tick, kicker);
}

void AdvanceTutorial(Tick& tick, TutorialState next) {
    tick.frame.tutTimer = TutorialSystem::kPause;
    signals::TutorialAdvance(tick, next);
}

}  // namespace

BallSystem::Reach BallSystem::ReachOf(const Tick& tick, const Footballer& kicker) {
    const Vector3 offset = tick.ball.position - kicker.position;
    const Fixed range = tick.config.AirStrikeRange;
    return {offset.XZ().Length() <= range * kGroundReach, Abs(offset.y) <= range * kHeightReach};
}

Vector3 BallSystem::BallisticVel(const Frame& frame, Vector3 start, Vector3 target, Fixed angle) {
    const Vector3 offset = target - start;
    const Fixed range = offset.XZ().Length();
    const Fixed radians = angle * lockstep::kDegreesToRadians;
    const Fixed slope = Tan(radians);
    // The range on level ground that is as good as this one; negative for a flat pass from high above the target.
    const Fixed levelRange = range + offset.y / slope;
    // The 2 goes with a fall of g * t * t in PlotTrajectoryAtTime, not half of that. Over level
    // ground, range 10, gravity 10 and 45 degrees give 200, so a speed of 14.1: 10 forward and 10
    // up, down again after 1 second.
    const Fixed squared = 2 * levelRange * frame.gravity.Length() / Sin(2 * radians);
    // Keeps Sqrt from numbers below zero: a range of 5 to a target 3 lower at slope 0.5 gives a
    // levelRange of -1, and the speed is 5.
    const Fixed speed = levelRange < 0 ? range : squared > 0 ? Sqrt(squared) : levelRange;
    return Vector3::OnGround(offset.XZ(), range * slope).Normalized() * speed;
}

void BallSystem::OnPass(Tick& tick, Footballer& player) {
    if (!MayKick(tick, player)) return;
    const PassStats& pass = player.currentPassStats;
    Vector3 velocity = BallisticVel(tick.frame, tick.ball.position, pass.position, pass.pitch);
    const Fixed fastest = player.Shooting / tick.Rating(tick.config.maxStat);
    // Keeps the direction, so a pass beyond the player's strength falls short.
    if (velocity.Length() > fastest) velocity = velocity.Normalized() * fastest;
    Release(tick, player, velocity, velocity.Length(), false);
}

void BallSystem::OnShoot(Tick& tick, Footballer& player) {
    if (!MayKick(tick, player)) return;
    tick.ball.PassageTarget = {};
    const bool meterIsFull = tick.SideOf(player).Super >= kFullSuper;
    if (!player.IsKeeper()) {
        if (tick.InTutorialStep(TutorialState::Shoot)) AdvanceTutorial(tick, TutorialState::Super);
        // No kick yet: the ball stays his until OnSuperEnd.
        if (meterIsFull) return ArmSuperShot(tick, player);
    }
    Strike(tick, player, meterIsFull);
}

void BallSystem::OnSuperEnd(Tick& tick, Footballer& player) {
    if (IsHeldByAnother(tick.ball, player)) return;
    tick.ball.PassageTarget = {};
    if (tick.InTutorialStep(TutorialState::Super) && !player.IsKeeper() && tick.SideOf(player).Super >= kFullSuper) {
        tick.frame.TimeLeft = 0;
        AdvanceTutorial(tick, TutorialState::FreePlay);
    }
    Strike(tick, player, true);
}

}  // namespace vandoria::sim

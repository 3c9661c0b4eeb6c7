/*
 * Moves the ball through the scene and turns what it meets into rules of play. StepPhysics runs
 * the sphere motion, which reports to BallContacts; entering a footballer's trigger leads to
 * Touch, which decides between a duel, a save, a felling and a trap. Owner, heat and shooter in
 * MatchBall carry the outcome from one contact to the next.
 */
#include "simulation/ball/BallSystem.h"
#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

using lockstep::Collider;

/// A super shot fells whoever is in its way for as long as it is faster than this.
constexpr Fixed kFellingSpeed = 10;
constexpr Fixed kSuperForPass = 5;
constexpr Fixed kSoftestBounce = 1;

constexpr int kContestLuck = 100;
constexpr Fixed kSlideAdvantage = 1.5_fx;

/// A keeper always holds a ball that is slower along the ground.
constexpr Fixed kSlowestGoal = 5;
/// The ends of the roll on which a keeper fumbles, and on which he excels.
constexpr Fixed kFumbleRoll = Fixed::FromRaw(13106);
constexpr Fixed kBrilliantRoll = Fixed::FromRaw(52425);
/// A shot from this far gives the keeper time worth a full stat.
constexpr Fixed kLongShot = 10;
constexpr Fixed kFormFactor = 10;
constexpr Fixed kHeatWeight = 0.25_fx;

void Trap(Tick& tick, const Footballer& footballer) {
    tick.ball.currentOwner = footballer.entity;
    tick.ball.body.velocity = {};
    tick.ball.position.SetXZ(BallSystem::CarryPoint(tick, footballer));
}

void Catch(Tick& tick, const Footballer& keeper) {
    Trap(tick, keeper);
    tick.ball.hotValue = 1;
}

Fixed RollKeeperValue(Tick& tick, const Footballer& keeper) {
    const RuntimeConfig& config = tick.config;
    const Fixed warning = config.maxStat * (GroundDistance(tick.ball.shotPosition, keeper.position) / kLongShot);
    // Both draws come before the branches, so the form does not change how many numbers are taken
    // from the shared random sequence.
    const Fixed skill = tick.random.Between(config.unitStat, keeper.GoalKeeping);
    const Fixed form = tick.random.Fraction();
    // With unitStat 1, maxStat 100 and a shot from 5, warning is 50: a fumble gives 1 + 5 = 6, a
    // brilliant roll 100 + 500 = 600, and anything between them skill + 50.
    if (form <= kFumbleRoll) return config.unitStat + warning / kFormFactor;
    if (form < kBrilliantRoll) return skill + warning;
    return config.maxStat + warning * kFormFactor;
}

bool IsFlyingSuperShot(const MatchBall& ball) {
    // Heat from passes stops at 16, so it takes the 20 that ArmSuperShot sets to get past the
    // second test.
    return ball.shooter && ball.hotValue > BallSystem::kHottestPass && ball.GroundSpeed() > kFellingSpeed;
}

void CompletePass(Tick& tick, const Footballer& receiver) {
    if (tick.InTutorialStep(TutorialState::Pass) && receiver.link.Player == kHomePlayer) {
        signals::TutorialAdvance(tick, TutorialState::Shoot);
    }
    MatchBall& ball = tick.ball;
    if (ball.hotValue < BallSystem::kHottestPass) ball.hotValue *= 2;
    Side& side = tick.SideOf(receiver);
    side.Super = Min(side.Super + kSuperForPass, kFullSuper);
    ball.lastOwner = receiver.entity;
    ball.shooter = {};
}

void Challenge(Tick& tick, Footballer& holder, Footballer& challenger) {
    if (&holder == &challenger || &BallSystem::EvaluateDribling(tick, holder, challenger) == &holder) return;
    tick.ball.lastOwner = holder.entity;
    tick.ball.currentOwner = challenger.entity;
}

void Touch(Tick& tick, Footballer& footballer) {
    const Footballer* last = tick.frame.FindFootballer(tick.ball.lastOwner);
    const bool fromOwnSide = last && last->link.Player == footballer.link.Player;
    if (Footballer* holder = tick.frame.BallHolder()) {
        Challenge(tick, *holder, footballer);
    } else if (footballer.IsKeeper()) {
        // Ahead of the super shot test, so that a keeper gets a roll against a super shot instead
        // of being felled.
        BallSystem::EvaluateSave(tick, footballer);
    } else if (IsFlyingSuperShot(tick.ball)) {
        // A team-mate is neither felled nor given the ball, and the shot flies on.
        if (!fromOwnSide) signals::Stun(tick, footballer, PlayerState::Tackling);
        return;
    } else {
        // Earns heat and meter only when another of the same side had the ball last, not for
        // collecting one's own kick.
        if (fromOwnSide && last != &footballer) CompletePass(tick, footballer);
        Trap(tick, footballer);
    }
    tick.ball.PassageTarget = {};
}

class BallContacts final : public lockstep::ContactListener {
public:
    explicit BallContacts(Tick& tick) : tick(tick) {}

    void OnCollisionEnter(const lockstep::Hit& hit) override {
        if (ball.currentOwner) return;
        const bool isBarrier = hit.collider->tag == kBarrierTag;
        // A barrier reports each impact, other surfaces only one with some vertical speed, so that
        // a rolling ball raises no stream of events.
        if (isBarrier || Abs(ball.body.velocity.y) > kSoftestBounce) tick.Raise(EventBallImpact{isBarrier, hit.normal});
    }

    void OnTriggerEnter(const Collider& trigger) override {
        if (!tick.frame.InPlay()) return;
        if (Footballer* footballer = AbleFootballer(trigger)) Touch(tick, *footballer);
        if (Side* side = tick.frame.FindSide(trigger.entity)) signals::OnGoal(tick, *side);
    }

    void OnTriggerStay(const Collider& trigger) override {
        if (trigger.tag == kOuterBoundsTag) {
            ball.position = ball.body.settledPosition = ball.lastValidPosition;
        } else if (trigger.tag == kFieldBoundsTag) {
            // Renewed while the ball is within the field, so the outer bounds return it to the
            // last such place.
            ball.lastValidPosition = ball.position;
        } else if (!ball.currentOwner && AbleFootballer(trigger) && ball.GroundSpeed() < BallSystem::kRestingSpeed) {
            // Sets the owner alone: a slow ball picked up here brings no duel, save or pass
            // reward.
            ball.currentOwner = trigger.entity;
        }
    }

private:
    Footballer* AbleFootballer(const Collider& trigger) const {
        Footballer* footballer = tick.frame.FindFootballer(trigger.entity);
        return footballer && footballer->CanTakeBall() ? footballer : nullptr;
    }

    Tick& tick;
    // Must stay below tick, as members are initialised in the order of their declaration and this
    // one reads tick.
    MatchBall& ball = tick.ball;
};

}  // namespace

void BallSystem::StepPhysics(Tick& tick) {
    const Colliders scene = AllColliders(tick.frame);
    BallContacts contacts(tick);
    lockstep::SphereMotion(scene, kBallMaterial, tick.ball.position, tick.ball.body)
        .Step(tick.frame.gravity, tick.dt, contacts);
}

Footballer& BallSystem::EvaluateDribling(Tick& tick, Footballer& holder, Footballer& challenger) {
    const auto decide = [&](Footballer& winner, Footballer& loser, PlayerState cause) -> Footballer& {
        signals::Stun(tick, loser, cause);
        return winner;
    };
    // Team-mates do not duel: a keeper takes the ball from an outfield player, and otherwise the
    // holder keeps it.
    if (holder.team == challenger.team) return challenger.IsKeeper() && !holder.IsKeeper() ? challenger : holder;
    if (challenger.IsKeeper()) return decide(challenger, holder, PlayerState::Tackling);
    if (holder.IsKeeper()) return decide(holder, challenger, PlayerState::Tackling);
    if (tick.config.isTutorial && holder.IsBot) return decide(challenger, holder, PlayerState::Tackling);

    const Fixed holderScore = Fixed(holder.Dribling) + tick.random.Integer(0, kContestLuck);
    const Fixed advantage = challenger.pstate == PlayerState::Tackling ? kSlideAdvantage : 1;
    const Fixed challengerScore = challenger.Dribling * advantage + tick.random.Integer(0, kContestLuck);
    // A tie goes to the holder: his 60 with a roll of 40 holds against a sliding 50, worth 75,
    // with a roll of 25.
    return challengerScore <= holderScore ? decide(holder, challenger, PlayerState::Normal)
                                          : decide(challenger, holder, challenger.pstate);
}

void BallSystem::EvaluateSave(Tick& tick, const Footballer& keeper) {
    MatchBall& ball = tick.ball;
    const Footballer* shooter = tick.frame.FindFootballer(ball.shooter);
    if (!shooter || shooter->team == keeper.team) {
        Catch(tick, keeper);
        ball.shooter = {};
    }
    if (!shooter) return;

    const Fixed keeperValue = tick.config.keeperMod * RollKeeperValue(tick, keeper);
    // A heat of 1 gives a factor of 0.25, 4 gives 1, 16 gives 4 and a super shot's 20 gives 5.
    const Fixed shotValue = ball.hotValue * kHeatWeight * ball.powerAtShoot * tick.config.powMod;
    // A beaten keeper leaves owner and velocity as they are, so the ball flies on; a tie goes to
    // the keeper.
    if (shotValue > keeperValue && ball.GroundSpeed() >= kSlowestGoal) return;
    Catch(tick, keeper);
    tick.Raise(EventSaveBall{{keeper.entity}});
}

}  // namespace vandoria::sim

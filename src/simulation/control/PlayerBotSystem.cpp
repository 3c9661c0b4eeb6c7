/*
 * Plays the outfield footballers flagged as bots through the same base controls that a player's
 * input uses. In a tick the agent writes BotInput, its stick and buttons are carried out, and then
 * the footballer is turned and moved. The control is built anew for each footballer and tick, so
 * charge, pace and timers are kept on the footballer.
 */
#include "simulation/control/PlayerBotSystem.h"

#include "simulation/bots/Graphs.h"
#include "simulation/control/FootballerControl.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

constexpr int kAgility = 3;

constexpr Fixed kShotWindUpDivisor = 2.5_fx;
constexpr Fixed kPassWindUpDivisor = 3;
constexpr Fixed kChargeRate = 5;
/// A shot rises slowly, to a low pitch, until its power is within this part of the full one.
constexpr int kNearlyCharged = 30;
constexpr Fixed kEarlyPitch = 10;
constexpr Fixed kEarlyPitchRate = 10;
constexpr Fixed kLobPitch = 25;

class BotControl final : FootballerControl {
public:
    using FootballerControl::FootballerControl;

    void Update() {
        // One who was left in a kick or a slide still comes through here and moves, but his
        // buttons do nothing, as they need the Normal state.
        if (!self.IsKnockedDown()) return BotMovement();
        if (self.cooldownState <= 0) {
            self.pstate = PlayerState::Normal;
        } else {
            self.cooldownState -= tick.dt;
            Stumble();
        }
    }

private:
    void BotMovement() {
        StepAgent(tick, self);
        HandleInput(self.BotInput);
        self.shouldFocusBall = side.playertopass == self.entity;
        Turn(kAgility);
        self.angleLook = 0;
        if (self.shouldFocusBall) MeasureLook(self.controller.velocity.XZ());
        Run(1);
    }

    void HandleInput(const Input& input) {
        // Steer pulls the pace a second time in the same tick. With a Speed of 40 at 60 ticks a
        // second, a spent meter thus settles him near 0.81 rather than at the plain 0.75.
        if (input.MovementState > kRunPace) ApproachPace(1);
        Steer(input);
        self.isShooting = ShootInput(input.Shoot);
        self.isPassing = PassInput(input.Pass);
        if (self.HasBall) return;
        if (self.canShoot) {
            self.isShooting = ShootInput(input.Shoot);
            if (self.isShooting) return;
        }
        if (!side.hasBall && Slide(input)) StartSlide();
    }

    bool ShootInput(lockstep::Button button) {
        if (!IsInUse(button)) return false;
        if (button.WasReleased()) {
            PrepareVolley();
            tick.Raise(EventEndShoot{{self.entity}});
            signals::OnShoot(tick, self);
        } else if (button.WasPressed()) {
            WindUp(kShotWindUpDivisor, kLowestShotPitch);
        } else {
            Charge();
            RaiseShot(self.currentShootStats);
        }
        return true;
    }

    bool PassInput(lockstep::Button button) {
        if (!IsInUse(button)) return false;
        if (button.WasReleased()) {
            ReleasePass();
        } else if (button.WasPressed()) {
            WindUp(kPassWindUpDivisor, kLobPitch);
        } else {
            Charge();
        }
        return true;
    }

    // The release tick counts as use although the button is no longer down, or a charge could not
    // be let go.
    bool IsInUse(lockstep::Button button) const {
        return self.pstate == PlayerState::Normal && (button.IsDown() || button.WasReleased());
    }

    // A pass charges the power in currentShootStats too. At 60 ticks a second a twelfth of the gap
    // closes each tick: with a Shooting of 40, a shot starts from 16 and goes to 18, then about
    // 19.8.
    void Charge() {
        if (!self.HasBall && IsClearOfBall()) self.moveDirection = ToBall();
        Fixed& power = self.currentShootStats.power;
        power = Lerp(power, self.Shooting, tick.dt * kChargeRate);
    }

    // With a Shooting of 40 the switch comes above 38.67, on about the 34th tick of the charge;
    // the pitch has by then crept from 2 to about 7.5 degrees.
    void RaiseShot(ShootStats& shot) {
        if (shot.power > self.Shooting - Fixed(self.Shooting) / kNearlyCharged) {
            RaisePitch(shot.pitch, kShotPitchRate, kHighestShotPitch);
        } else {
            RaisePitch(shot.pitch, kEarlyPitchRate, kEarlyPitch);
        }
    }

    // Without the ball the charge does not count: the stats become his full Shooting at a pitch of
    // 25.
    void PrepareVolley() {
        if (!self.HasBall) self.currentShootStats = {kLobPitch, self.Shooting};
    }

    /// The ball goes where his last pass went: only his facing follows the receiver.
    void ReleasePass() {
        PrepareVolley();
        if (const Footballer* receiver = tick.frame.FindFootballer(side.playertopass)) {
            self.moveDirection = GroundDirection(self.position, receiver->position);
            Face(self.moveDirection);
        }
        tick.Raise(EventEndShoot{{self.entity}, 0, ball.hotValue});
        signals::OnPass(tick, self);
    }
};

}  // namespace

void PlayerBotSystem::Update(Tick& tick) {
    for (Footballer& footballer : tick.frame.footballers) {
        if (footballer.IsKeeper() || !footballer.IsBot || !footballer.team) continue;
        if (tick.frame.InPlay() && !tick.IsFrozen(tick.SideOf(footballer))) BotControl(tick, footballer).Update();
    }
}

}  // namespace vandoria::sim

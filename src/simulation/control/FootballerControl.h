#pragma once

#include "platform/lockstep/physics/CharacterMotion.h"
#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// The things a footballer can do in one tick, whoever tells him to: a player, his own agent or his side's.
class FootballerControl {
public:
    FootballerControl(Tick& tick, Footballer& self) : tick(tick), self(self) {}

    /// An input's MovementState above this is a sprint; it is also the pace of a plain run.
    static constexpr Fixed kRunPace = 0.75_fx;
    /// Shots are aimed at the goal line, at most this far from its middle.
    static constexpr Fixed kAimHalfWidth = 1.75_fx;
    /// Holding the button raises a shot from the lowest pitch to the highest, in degrees and degrees a second.
    static constexpr Fixed kLowestShotPitch = 2;
    static constexpr Fixed kHighestShotPitch = 35;
    static constexpr Fixed kShotPitchRate = 20;

    /// Reads the stick: where he runs, how hard, and which way he wants to face.
    void Steer(const Input& input);
    void ApproachPace(Fixed target);
    /// Turns him toward `targetDirection` at a rate of `agility` times his dribbling.
    void Turn(int agility);
    /// Sets `angleLook` from the direction that he moves in.
    void MeasureLook(Vector2 movement);
    /// Turns him at once.
    void Face(Vector2 direction);
    void FaceGoalLine(Fixed x);

    Vector2 ToBall() const { return GroundDirection(self.position, ball.position); }
    bool IsClearOfBall() const;

    /// Moves him along `moveDirection`. Without a listener he notices nothing but the walls.
    void Run(int speedFactor, lockstep::CharacterListener* listener = nullptr);
    /// Carries a knocked-down footballer a little further.
    void Stumble(lockstep::CharacterListener* listener = nullptr);

    /// Starts a charge with a share of his shooting stat.
    void WindUp(Fixed divisor, Fixed pitch);
    /// Raises a pitch that is still below its cap.
    void RaisePitch(Fixed& pitch, Fixed rate, Fixed cap);
    /// Announces a kick at the ball as it lies, and keeps him still for a moment.
    void FollowThrough();
    /// Shoots with `currentShootStats`, and follows through.
    void Shoot();
    /// Passes straight at a point, with no follow-through.
    void PassTo(Vector3 target, Fixed pitch);

    /// Whether the input asks for a slide. With the stick at rest he also turns to the ball.
    bool Slide(const Input& input);
    void StartSlide();

    Tick& tick;
    Footballer& self;
    Side& side = tick.SideOf(self);
    MatchBall& ball = tick.ball;

private:
    Fixed Sprint();
    void StaminaRecovery();
    void WatchBall();
    void Move(Vector2 direction, lockstep::CharacterListener* listener);
};

}  // namespace vandoria::sim

/*
 * Works out a player's input from the frame alone. `ScriptedInput` finds the selected footballer,
 * and a `Script` makes him attack with the ball or chase it without. Nothing is kept between
 * calls, so the rhythm of the buttons comes from the tick number.
 */
#include "simulation/practice/ScriptedPlayer.h"

#include <algorithm>

#include "simulation/map/Arena.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kShootingRange = 6;
constexpr Fixed kCorner = 1.5_fx;
constexpr Fixed kLargestAimError = 4;
constexpr Fixed kShotPitch = 5;
constexpr Fixed kPassPitch = 18;
constexpr Fixed kPressureDistance = 2;
constexpr Fixed kSlideDistance = 1.4_fx;
/// He runs to where the ball will be after this many seconds.
constexpr Fixed kAnticipation = 0.2_fx;
/// A tap lasts long enough to survive a few ticks of input delay.
constexpr int kTicksPerTap = 8;

struct Script {
    const Frame& frame;
    const Side& side;
    const Footballer& self;
    Input input;

    // Down for ticks 0 to 7, up for 8 to 15, down again from 16. The gaps let a button be pressed
    // anew.
    bool Tapping() const { return frame.tick / kTicksPerTap % 2 == 0; }

    void RunTo(Vector2 point) {
        const Vector3 way = Vector3::OnGround(point - self.position.XZ());
        // Turns the way back by the camera's angle, since the stick's direction is relative to the
        // camera.
        input.SetDirection((Quaternion::Yaw(-input.CameraAngle) * way).XZ());
        input.MovementState = 1;
    }

    bool WantsToPass() const {
        if (frame.config.isTutorial) return frame.tutCurrent == TutorialState::Pass;
        const Footballer* mate = frame.FindFootballer(side.playertopass);
        // Only the distance along the side's attack counts: a mate 3 to the side but 1 ahead is
        // not ahead enough.
        const bool mateIsAhead = mate && Dot(mate->position - self.position, side.Forward()) > kPressureDistance;
        return mateIsAhead && std::ranges::any_of(frame.footballers, [&](const Footballer& other) {
                   return other.team != self.team && other.CanTakeBall() &&
                          GroundDistance(other.position, self.position) < kPressureDistance;
               });
    }

    void Attack() {
        // Aims for the corner across the goal: from x = -4 he heads for 1.5, from x = 4 for -1.5.
        const Vector2 corner = {self.position.x < 0 ? kCorner : -kCorner, arena::kHalfLength * side.Forward().z};
        const Vector2 way = corner - self.position.XZ();
        RunTo(corner);
        // A kick already being wound up comes before any new decision. The button stays down while
        // the pitch is below its mark, and is let go from there on.
        if (self.isShooting) {
            input.Shoot = self.currentShootStats.pitch < kShotPitch;
        } else if (self.isPassing) {
            input.Pass = self.currentPassStats.pitch < kPassPitch;
        } else if (WantsToPass()) {
            input.Pass = Tapping();
        } else if (way.Length() < kShootingRange && Abs(SignedAngle(self.Forward().XZ(), way)) < kLargestAimError) {
            input.Shoot = Tapping();
        }
    }

    void WinBall() {
        // A ball at z = 10 with a speed of 5 is met at z = 11.
        RunTo((frame.ball.position + frame.ball.body.velocity * kAnticipation).XZ());
        const Footballer* holder = frame.BallHolder();
        if (!holder) return;
        const bool wantsKickOut = holder->team == self.team && holder->IsKeeper();
        const bool canTackle = holder->team != self.team && !holder->IsKeeper() &&
                               GroundDistance(self.position, frame.ball.position) < kSlideDistance;
        // One button serves both cases: asking the own keeper to release the ball, and tackling a
        // rival within reach. If an outfield team-mate has the ball, he just runs.
        input.Pass = (wantsKickOut || canTackle) && Tapping();
    }
};

}  // namespace

Input ScriptedInput(const Frame& frame, PlayerRef player, Fixed cameraAngle) {
    const Side& side = frame.SideOf(player);
    const Footballer* selected = frame.FindFootballer(side.currentSelected);
    // Holding Start on the tutorial's last step skips its pause. It belongs in the idle input
    // because the match is no longer in play by then.
    const Input idle = {.CameraAngle = cameraAngle, .Start = frame.tutCurrent == TutorialState::End};
    if (!selected || !frame.InPlay()) return idle;
    // The script starts from the idle input, so the camera angle is in place before `RunTo` reads
    // it.
    Script script = {frame, side, *selected, idle};
    selected->HasBall ? script.Attack() : script.WinBall();
    return script.input;
}

}  // namespace vandoria::sim

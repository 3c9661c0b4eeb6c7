/*
 * Checks single rules of play on a Pitch: movement, shots, passes, slides, switching, keepers,
 * super shots, goals and the tutorial's pass step. The tests arrange the frame directly, run a few
 * ticks and then read the frame and the events raised. Home attacks towards +z and away towards
 * -z, so several tests mirror one situation for both sides.
 */
#include "simulation/Pitch.h"
#include "simulation/ball/BallSystem.h"

namespace vandoria::sim {
namespace {

using testing::ElementsAre;

Input Stick(Vector2 direction, Fixed cameraAngle) {
    Input input = {.CameraAngle = cameraAngle, .MovementState = 1};
    input.SetDirection(direction);
    return input;
}

TEST(Rules, TheStickMovesTheFootballerAtOnceAsTheCameraSeesIt) {
    Pitch pitch;
    // The cameras look from opposite directions, so the same push to the right sends home towards
    // +z and away towards -z.
    pitch.Step(Stick({1, 0}, -90), Stick({1, 0}, 90));
    EXPECT_GT(pitch.Home().controller.velocity.z, 3);
    EXPECT_LT(pitch.Away().controller.velocity.z, -3);
}

TEST(Rules, AFirstTimeShotFollowsTheStickForBothPlayers) {
    for (const bool away : {false, true}) {
        Pitch pitch;
        pitch.PlaceBall((away ? pitch.Away() : pitch.Home()).TransformPoint({0, 0, 1}));
        Input up = Stick({0, 1}, away ? 90 : -90);
        up.Shoot = true;
        away ? pitch.Step({}, up) : pitch.Step(up);
        // Turning the away shot around lets the same bounds serve both sides: up the stick is -x
        // for home, and the goal lies at +z.
        const Vector3 velocity = pitch.frame.ball.body.velocity * (away ? -1 : 1);
        EXPECT_LT(velocity.x, -2);
        EXPECT_GT(velocity.z, 20);
    }
}

TEST(Rules, OnlyAFootballerOnHisFeetPicksUpARestingBall) {
    for (const PlayerState state :
         {PlayerState::Stun, PlayerState::Falling, PlayerState::Shooting, PlayerState::Normal}) {
        Pitch pitch;
        // The state is set before the ball arrives, because GiveBall already runs the ticks in
        // which it would be picked up.
        pitch.Home().pstate = state;
        pitch.Home().cooldownState = 1;
        pitch.GiveBall(pitch.Home());
        EXPECT_EQ(pitch.Home().HasBall, state == PlayerState::Normal);
    }
}

TEST(Rules, APassLandsOnItsTargetAndNeverFliesBackward) {
    Pitch pitch;
    const Vector3 start = {-5.5_fx, 0.2_fx, -3};
    const Vector3 target = {-5.5_fx, 0.2_fx, 3};
    pitch.PlaceBall(start, BallSystem::BallisticVel(pitch.frame, start, target, 45));
    pitch.Step();
    EXPECT_TRUE(pitch.frame.marker.isVisible);
    // The marker must forecast the landing point after one step, and the ball must then come down
    // close to the target itself.
    EXPECT_LT(GroundDistance(pitch.frame.marker.position, target), 0.3_fx);
    while (Raised<EventBallImpact>(pitch.events).empty() && pitch.frame.InPlay()) pitch.Step();
    EXPECT_LT(GroundDistance(pitch.frame.ball.position, target), 0.2_fx);

    // From a height of 1.2 to a target 3 ahead, the forward speed has to stay positive.
    EXPECT_NEAR(BallSystem::BallisticVel(pitch.frame, {0, 1.2_fx, 0}, {0, 0, 3}, 10).z.ToFloat(), 2.95, 0.01);
}

TEST(Rules, ASlideFellsTheHolder) {
    Pitch pitch;
    pitch.GiveBall(pitch.Away());
    // Home is placed after the ball has been given, 1.3 behind the holder. Rotation and target
    // direction are both set, so he does not turn away before the slide.
    pitch.Home().position = pitch.Away().TransformPoint({0, 0, -1.3_fx});
    pitch.Home().rotation = pitch.Home().targetDirection = pitch.Away().rotation;
    pitch.Run(5, {.Pass = true});
    EXPECT_EQ(pitch.Away().pstate, PlayerState::Falling);
    EXPECT_FALSE(pitch.Away().HasBall);
}

TEST(Rules, ASlightlyNearerTeamMateTakesOverOnlyOnRequest) {
    Pitch pitch;
    const Side& home = pitch.frame.SideOf(kHomePlayer);
    // The support player is moved slightly nearer to the ball. Being nearer alone must not change
    // the selection; the press of Shoot without the ball does.
    pitch.Home(PlayerType::Support).position.SetXZ({1.5_fx, 0});
    pitch.Step();
    EXPECT_EQ(home.currentSelected, pitch.Home().entity);
    pitch.Step({.Shoot = true});
    EXPECT_EQ(home.currentSelected, pitch.Home(PlayerType::Support).entity);
}

TEST(Rules, APlayersKeeperKicksOutOnAPressOrElseAfterAWhile) {
    for (const bool presses : {true, false}) {
        Pitch pitch;
        pitch.GiveBall(pitch.Home(PlayerType::GoalKeeper));
        pitch.Run(kTicksPerSecond);
        ASSERT_TRUE(pitch.frame.KeeperHoldsBall());
        // One tick is enough with a press. Without one the keeper gets two more seconds, and in
        // both cases exactly one kick may follow.
        pitch.Run(presses ? 1 : 2 * kTicksPerSecond, {.Pass = presses, .Shoot = presses});
        EXPECT_EQ(Raised<EventBallShoot>(pitch.events).size(), 1u);
        EXPECT_FALSE(pitch.frame.KeeperHoldsBall());
    }
}

TEST(Rules, AFullMeterStagesASuperShotThatFellsWhoeverIsInItsWay) {
    Pitch pitch;
    pitch.frame.SideOf(kHomePlayer).Super = kFullSuper;
    pitch.GiveBall(pitch.Home());
    pitch.Step({.Shoot = true});
    pitch.Step();
    ASSERT_EQ(pitch.frame.CurrentMatchState, MatchState::SuperScene);
    const Fixed clock = pitch.frame.TimeLeft;
    while (!pitch.frame.InPlay()) pitch.Step();
    // The clock stands still during the close-up: only the one tick that resumes play is taken
    // off.
    EXPECT_EQ(pitch.frame.TimeLeft, clock - pitch.frame.deltaTime);
    EXPECT_NEAR(pitch.frame.ball.body.velocity.Length().ToFloat(), 50, 0.1);
    pitch.Run(6);
    EXPECT_EQ(pitch.Away().pstate, PlayerState::Falling);
    EXPECT_FALSE(pitch.frame.ball.currentOwner);
}

/// A volley that arms a super shot stops the ball in the air, and an opponent stands where it drops during the
/// close-up.
TEST(Rules, AVolleyedSuperShotIsStruckAfterItsCloseUp) {
    for (const bool tutorial : {false, true}) {
        RuntimeConfig config = Pitch::TwoPlayers();
        config.isTutorial = tutorial;
        Pitch pitch(config);
        if (tutorial) pitch.frame.tutCurrent = TutorialState::Super;
        pitch.frame.SideOf(kHomePlayer).Super = kFullSuper;
        // Half a unit up and just ahead of the footballer, the ball is met as a volley.
        pitch.PlaceBall(pitch.Home().TransformPoint({0, 0.5_fx, 1.05_fx}));
        pitch.Step({.Shoot = true});
        pitch.Step();
        ASSERT_EQ(pitch.frame.CurrentMatchState, MatchState::SuperScene) << tutorial;
        // Puts the opponent under the hanging ball at his own height. If he took it during the
        // close-up, the shot would be lost or credited to him.
        pitch.Away().position = Vector3::OnGround(pitch.frame.ball.position.XZ(), pitch.Away().position.y);
        while (!pitch.frame.InPlay()) pitch.Step();
        EXPECT_THAT(Raised<EventBallShoot>(pitch.events), ElementsAre(EventBallShoot{true})) << tutorial;
        EXPECT_EQ(pitch.frame.ball.shooter, pitch.Home().entity) << tutorial;
        EXPECT_EQ(pitch.frame.tutCurrent, tutorial ? TutorialState::FreePlay : TutorialState::Init);
    }
}

TEST(Rules, TheKeepersTouchComesBeforeTheGoals) {
    for (const bool unstoppable : {false, true}) {
        Pitch pitch;
        pitch.PlaceBall({0, 1, 10}, {0, 0, 150});
        pitch.frame.ball.shooter = pitch.Home().entity;
        // The ball flies at the keeper either way. A power of 9999 beats him and scores 1, while a
        // power of 1 ends in one save and no goal, the flag serving as the expected count.
        pitch.frame.ball.powerAtShoot = unstoppable ? 9999 : 1;
        pitch.Run(3);
        EXPECT_EQ(pitch.frame.SideOf(kHomePlayer).Score, unstoppable);
        EXPECT_EQ(Raised<EventSaveBall>(pitch.events).size(), !unstoppable);
    }
}

TEST(Rules, AGoalLeadsToANewKickOffAndDecidesTheMatch) {
    Pitch pitch;
    // Just in front of the goal at -z and moving into it, so the point goes to away.
    pitch.PlaceBall({2, 1, -11.9_fx}, {0, 0, -20});
    pitch.Run(10);
    while (!pitch.frame.InPlay()) pitch.Step();
    EXPECT_THAT(Raised<EventOnGoal>(pitch.events), ElementsAre(EventOnGoal{kAwayPlayer}));
    // Pitch cleared the opening countdown, so these four events belong to the restart after the
    // goal.
    EXPECT_EQ(Raised<EventCountDown>(pitch.events), (std::vector<EventCountDown>{{4}, {3}, {2}, {1}}));
    EXPECT_EQ(pitch.frame.ball.position, pitch.frame.ball.startPosition);
    // With no time left the lead decides, and away is named first as the winner.
    pitch.frame.TimeLeft = 0;
    pitch.Run(60);
    EXPECT_THAT(Raised<EventEndMatch>(pitch.events), ElementsAre(EventEndMatch{false, kAwayPlayer, kHomePlayer}));
}

TEST(Rules, OnlyAPassToTheHomeSideEndsTheTutorialsPassStep) {
    for (const bool home : {false, true}) {
        RuntimeConfig config = PracticeMatch::Config();
        config.isTutorial = true;
        Pitch pitch(config);
        pitch.frame.tutCurrent = TutorialState::Pass;
        // Naming the keeper as the last owner makes the next pick-up a completed pass. It doubles
        // hotValue to 2 for either side, but only the home pass moves the tutorial on to Shoot.
        pitch.frame.ball.lastOwner =
            (home ? pitch.Home(PlayerType::GoalKeeper) : pitch.Away(PlayerType::GoalKeeper)).entity;
        pitch.GiveBall(home ? pitch.Home() : pitch.Away());
        EXPECT_EQ(pitch.frame.ball.hotValue, 2);
        EXPECT_EQ(pitch.frame.tutCurrent, home ? TutorialState::Shoot : TutorialState::Pass);
    }
}

}  // namespace
}  // namespace vandoria::sim

/*
 * Checks that the figures, tags, cameras and effects of a running match show what the simulation
 * and its events call for. KickOff() has to come first in a test, since Frame() and the helpers
 * built on it dereference the default match runner. From there a test lets autoplay bring a
 * situation about, raises an event itself or moves objects by hand, and then looks at the scene.
 * Raising an event reaches its listeners without the simulation having produced it.
 */
#include "analytics/ads/AdClient.h"
#include "journeys/JourneyTest.h"
#include "match/appearance/Customizer.h"
#include "match/ball/BallGFXManager.h"
#include "match/connection/MatchStarters.h"
#include "match/footballer/MarkerScript.h"
#include "match/footballer/PlayerComponent.h"
#include "match/hud/InGameUI.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "match/stadium/SuperTrigger.h"
#include "platform/device/services/Haptics.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraNoise.h"
#include "scenes/figure/motion/SuperShots.h"
#include "simulation/map/Arena.h"

namespace vandoria {
namespace {

struct StadiumTest : JourneyTest {
    void KickOff(const std::string& stadium = "CityStadium_Game") {
        LaunchAsVeteran();
        driver->WaitForScene("MenuEnterMatch");
        driver->Run(1);
        MatchStarters::PlayHeroPathRound(stadium);
        // There may be no runner yet while the match loads, so it is tested before Frame()
        // dereferences it.
        driver->WaitUntil([] { return MatchRunner::Default() && Frame().InPlay(); }, "the kick-off");
    }

    static const sim::Frame& Frame() { return MatchRunner::Default()->Verified(); }
    static sim::EntityRef Selected(int side) { return Frame().sides.at(side).currentSelected; }

    // Goes through the footballers' components until one shows the entity. If there is none it
    // throws, which ends the test at once instead of handing back a null.
    static PlayerComponent& ViewOf(sim::EntityRef entity) {
        for (const Ref<PlayerComponent>& player : FindAllByType<PlayerComponent>()) {
            if (player->viewRef->entity == entity) return *player;
        }
        throw std::runtime_error("no such footballer");
    }

    static Animator& AnimatorOf(sim::EntityRef entity) { return *ViewOf(entity).Object().Get<Animator>(); }
};

TEST_F(StadiumTest, EveryStadiumKeepsTheBallInThePictureFromEitherSide) {
    const struct {
        const char* stadium;
        Vec2 window;
        float yaw;
    } cases[] = {{"CityStadium_Game", {1280, 720}, 0},
                 {"BeachStadium_Game", {960, 720}, 180},
                 {"NightStadium_Game", {1680, 720}, 180}};
    for (const auto& [stadium, window, yaw] : cases) {
        options.width = static_cast<int>(window.x);
        options.height = static_cast<int>(window.y);
        KickOff(stadium);
        InGameUI::Instance()->camT->localRotation = Euler(kUp * yaw);
        driver->SetAutoplay(true);
        // Divides the pixel position by the window size, so a point in the picture lies between 0
        // and 1 on both axes whatever the window's shape.
        const auto onScreen = [&, size = window](Vec3 point) {
            return Camera::Main()->WorldToScreen(point, size).value() / size;
        };
        int lost = 0;
        for (int look = 0; look < 200; ++look) {
            driver->Run(0.2);
            const Vec2 ball = onScreen(FindByType<BallGFXManager>()->Object().Position());
            // Clamping leaves a point inside the picture unchanged, so a difference means the ball
            // is out of it: (1.05, 0.5) becomes (1, 0.5) and adds one. Of the 200 looks, two may
            // miss.
            lost += ball != glm::clamp(ball, 0.0f, 1.0f);
        }
        EXPECT_LE(lost, 2) << stadium;
        // Turning the camera by 180 swaps left and right, so this shows that the turn took effect.
        EXPECT_EQ(onScreen(kForward).x > onScreen(-kForward).x, yaw == 0) << stadium;
        Shoot(stadium);
    }
}

TEST_F(StadiumTest, FootballersWearTheirCardsAndOnlyTheOneInHandPulses) {
    KickOff();
    for (const sim::Footballer& player : Frame().footballers) {
        const PlayerComponent& view = ViewOf(player.entity);
        EXPECT_EQ(view.isLocal, player.link.Player == sim::kHomePlayer);
        EXPECT_EQ(view.Object().Get<Customizer>()->iskeeper, player.IsKeeper());
        const std::string name = view.viewRef->Object().GetInChildren<MarkerScript>()->nameText->GetText();
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name, view.info.stats.Lastname);
    }

    std::vector<int> pulses;
    Service<device::Haptics>() = device::Haptics([&](int milliseconds) { pulses.push_back(milliseconds); });
    const sim::EntityRef mate = Frame().footballers[1].entity;
    // Of these, only the home side's selected footballer may pulse: 50 for a kick, 200 for a fall.
    // The state given with a stun decides the animation, Fall for Tackling and Stun for Normal.
    const struct {
        sim::EntityRef who;
        sim::Event event;
        const char* state;
        std::vector<int> pulses;
    } cases[] = {{Selected(0), sim::EventEndShoot{{Selected(0)}}, "Kick", {50}},
                 {Selected(1), sim::EventEndShoot{{Selected(1)}}, "Kick", {}},
                 {Selected(0), sim::EventStun{{Selected(0)}, sim::PlayerState::Tackling}, "Fall", {200}},
                 {mate, sim::EventStun{{mate}, sim::PlayerState::Normal}, "Stun", {}}};
    for (const auto& each : cases) {
        pulses.clear();
        MatchEvents::Raise(each.event);
        // The pulses are compared before a frame is run, so they must come from raising the event
        // itself. The animator gets one frame to enter its state.
        EXPECT_EQ(pulses, each.pulses) << each.state;
        driver->RunFrame();
        EXPECT_EQ(AnimatorOf(each.who).CurrentState(), each.state);
    }
    // The recorder writes to a list local to this test, so it is replaced before that list is
    // gone.
    Service<device::Haptics>() = device::Haptics();
}

TEST_F(StadiumTest, OnesOwnTagStaysOnHisHeadOthersGiveWayAndTheBallAndBoardsShowThrough) {
    KickOff();
    const auto markerOf = [](int side) -> MarkerScript& {
        return *ViewOf(Selected(side)).viewRef->Object().GetInChildren<MarkerScript>();
    };
    const auto place = [](int side, Vec3 position) { ViewOf(Selected(side)).viewRef->Object().SetPosition(position); };
    // Two tags are apart once they clear each other on either axis, and touching counts: one
    // reaching from x 10 to 50 and another from 50 to 90 pass, because 50 <= 50.
    const auto apart = [](const MarkerScript::Placing& one, const MarkerScript::Placing& other) {
        return one.highest.x <= other.lowest.x || other.highest.x <= one.lowest.x || one.lowest.y <= other.highest.y ||
               other.lowest.y <= one.highest.y;
    };
    const MarkerScript& own = markerOf(0);
    const MarkerScript& other = markerOf(1);
    ASSERT_TRUE(own.badge->IsActiveInHierarchy() && other.badge->IsActiveInHierarchy());
    const Vec3 spot{0, 0, 0};
    // Objects are moved directly and no frame is run after the kick-off, so the match cannot move
    // them back before the check. With the other footballer 6 away, his own tag's place becomes
    // the yardstick for the close positions below.
    place(0, spot);
    place(1, spot + kRight * 6.0f);
    MarkerScript::LayOutTags();
    const MarkerScript::Placing alone = own.Placed();

    for (const Vec3 beside : {kRight * 0.5f, -kRight * 0.3f, kForward * 0.4f, -kForward * 0.6f, Vec3(0)}) {
        place(1, spot + beside);
        MarkerScript::LayOutTags();
        EXPECT_EQ(own.Placed().lowest, alone.lowest);
        EXPECT_EQ(own.Placed().highest, alone.highest);
        EXPECT_TRUE(apart(own.Placed(), other.Placed())) << beside.x << ", " << beside.z;
    }

    SceneObject& ball = FindByType<BallGFXManager>()->Object();
    const Vec3 behindTag = own.tag->Position() + Camera::Main()->Object().Forward() * 4.0f;
    // Takes the tag's offset from the feet off the board's position, so that the tag, not the
    // footballer, ends up at the board, 0.2 below its position.
    const Vec3 onBoard = FindByType<AdSurface>()->Object().Position() - (own.tag->Position() - spot) - kUp * 0.2f;
    const Vec3 aside = spot + kRight * 5.0f;
    const struct {
        Vec3 ball;
        int side;
        Vec3 footballer;
        float opacity;
    } cases[] = {{behindTag, 0, spot, 0.3f}, {aside, 0, spot, 1}, {aside, 0, onBoard, 1}, {aside, 1, onBoard, 0.6f}};
    for (const auto& [where, side, footballer, opacity] : cases) {
        // Both footballers go back to their starting places before the one under test is moved, so
        // no case inherits the placing of the last.
        ball.SetPosition(where);
        place(0, spot);
        place(1, spot + kRight * 6.0f);
        place(side, footballer);
        MarkerScript::LayOutTags();
        const MarkerScript& marker = side == 0 ? own : other;
        EXPECT_FLOAT_EQ(marker.Placed().opacity, opacity) << side;
        EXPECT_FLOAT_EQ(marker.nameText->material.colour.a, opacity) << side;
    }
}

/// What a frame needs is at hand: the camera, the tags, the ball, the boards and the super shot's scene.
TEST_F(StadiumTest, AMatchsFramesSearchNoScene) {
    KickOff();
    driver->SetAutoplay(true);
    driver->Run(1);
    const sim::EntityRef shooter = Frame().footballers[7].entity;
    int framesThatSearched = 0;
    int frames = 0;
    for (; frames < 60 * 20 && Frame().CurrentMatchState < sim::MatchState::EndMatch; ++frames) {
        // Read before the events are raised, so that searches by their listeners are included. A
        // frame that searches several times still counts once.
        const uint64_t before = SceneSearches();
        if (frames == 60) MatchEvents::Raise(sim::EventSuper{{shooter}, 0});
        if (frames == 600) MatchEvents::Raise(sim::EventOnGoal{sim::kHomePlayer});
        driver->RunFrame();
        framesThatSearched += SceneSearches() != before;
    }
    EXPECT_EQ(framesThatSearched, 0) << "of " << frames << " frames";
}

TEST_F(StadiumTest, ADiveIsNotRestartedByTheWarningsThatFollowIt) {
    KickOff();
    const sim::EntityRef keeper = Frame().footballers[0].entity;
    // The same dive is raised on 30 frames in a row. If each one restarted the animation, its
    // progress would stay near the beginning and not pass 0.2.
    for (int tick = 0; tick < 30; ++tick) {
        MatchEvents::Raise(sim::EventDive{{keeper}});
        driver->RunFrame();
    }
    EXPECT_TRUE(AnimatorOf(keeper).CurrentState().starts_with("Dive"));
    EXPECT_GT(AnimatorOf(keeper).Layer().Progress(), 0.2f);
}

TEST_F(StadiumTest, AGoalTakesOverTheShakeOfASuperShot) {
    KickOff();
    const CameraNoise& noise = *FindByType<CameraNoise>();
    MatchEvents::Raise(sim::EventBallShoot{.isSuper = true});
    // The goal comes 0.3 after the shot. The shake must still be at full strength 0.9 after the
    // goal, which is 1.2 after the shot, and over by 1.1 after the goal, so the end of the shot's
    // shake must not cut the goal's short.
    driver->Run(0.3);
    MatchEvents::Raise(sim::EventOnGoal{sim::kHomePlayer});
    driver->Run(0.9);
    EXPECT_EQ(noise.amplitudeGain, 1);
    driver->Run(0.2);
    EXPECT_EQ(noise.amplitudeGain, 0);
}

TEST_F(StadiumTest, ACaughtBallShowsInTheKeepersHandsAlone) {
    KickOff();
    driver->SetAutoplay(true);
    const BallGFXManager& ball = *FindByType<BallGFXManager>();
    driver->WaitUntil([] { return Frame().KeeperHoldsBall(); }, "a save");
    // Fetched while he still owns the ball, because after the throw the owner no longer leads to
    // him.
    const PlayerComponent& keeper = ViewOf(Frame().ball.currentOwner);
    EXPECT_TRUE(keeper.ballKeepre->IsActive());
    EXPECT_FALSE(ball.ballMesh->IsLive() || ball.shadow->IsActive());

    driver->WaitUntil([] { return !Frame().KeeperHoldsBall(); }, "the throw");
    driver->RunFrame();
    EXPECT_FALSE(keeper.ballKeepre->IsActive());
    EXPECT_TRUE(ball.ballMesh->IsLive() && ball.shadow->IsActive());
}

TEST_F(StadiumTest, TheNetHoldsTheBall) {
    KickOff();
    driver->SetAutoplay(true);
    driver->WaitUntil([] { return Frame().CurrentMatchState == sim::MatchState::Goal; }, "a goal");
    driver->Run(1.5);
    EXPECT_GT(std::abs(Frame().ball.position.z.ToFloat()), sim::arena::kHalfLength.ToFloat());
}

TEST_F(StadiumTest, EachSuperShotCoversTheMatchForItsTimeWithTheShooterInIt) {
    KickOff();
    const sim::EntityRef shooter = Frame().footballers[7].entity;
    const Customizer& onPitch = *ViewOf(shooter).Object().Get<Customizer>();
    const SuperTrigger& scene = *FindByType<SuperTrigger>();
    for (int type = 0; const figure::SuperShot& shot : figure::SuperShots()) {
        // The first shot is raised as type 0, and type is already 1 when the messages below print
        // it.
        MatchEvents::Raise(sim::EventSuper{{shooter}, type++});
        // Looks 0.1 before the end and 0.1 after it: a shot with a duration of 3 must be live at
        // 2.9 and gone at 3.1.
        driver->Run(shot.duration - 0.1);
        EXPECT_TRUE(scene.cam->IsLive()) << type;
        EXPECT_EQ(scene.player->Object().Get<Customizer>()->ExtractViewJSON(false), onPitch.ExtractViewJSON(false));
        driver->Run(0.2);
        EXPECT_FALSE(scene.cam->IsLive()) << type;
        for (const Ref<SceneObject>& ground : scene.staticEffects) EXPECT_FALSE(ground->IsActive()) << type;
    }
}

}  // namespace
}  // namespace vandoria

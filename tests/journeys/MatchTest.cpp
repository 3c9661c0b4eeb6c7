/*
 * Plays whole matches in the real game: the tutorial, a match against a bot and online rematches.
 * PlayUntil drives the game either through the driver's autoplay or through MousePlayer, which
 * turns scripted input into pointer events, until a given condition holds. The random tutorial
 * switches autoplay on and off by a seeded generator. The online tests run one lambda in two
 * processes, which exchange ids by Tell and Hear before either looks for the other.
 */
#include <atomic>
#include <random>
#include <thread>

#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/hud/InGameUI.h"
#include "match/input/LocalInput.h"
#include "match/runner/Conversions.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/state/GlobalGameManager.h"
#include "simulation/map/Arena.h"
#include "simulation/match/Outcome.h"
#include "simulation/practice/ScriptedPlayer.h"
#include "support/RelayVisitor.h"

namespace vandoria {
namespace {

using sim::TutorialState;

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

bool IsInPlay() {
    // Default comes first, because without a match there is no frame to ask.
    return MatchRunner::Default() && MatchRunner::VerifiedFrame()->InPlay();
}

/// The scripted player with one finger, which has to leave the stick to press a button.
class MousePlayer {
public:
    explicit MousePlayer(Driver& driver) : driver(driver) {}

    void Play() {
        const Ref<MatchRunner> match = MatchRunner::Default();
        if (!match) return Touch("");
        const sim::Input wish = sim::ScriptedInput(match->Predicted(), match->LocalPlayer(), LocalInput::CameraAngle());
        // After a button the finger is lifted for one call before it goes to the stick, as in
        // Shoot, nothing, Stick. From one button straight to the other it only changes place.
        const bool wasOnButton = touched == "Shoot" || touched == "Pass";
        Touch(wish.Shoot.IsDown() ? "Shoot" : wish.Pass.IsDown() ? "Pass" : wasOnButton ? "" : "Stick");
        // The push is measured from where the finger came down, with y turned round because
        // pointers count it downward: a direction of (0, 1) moves the finger by (0, -120).
        if (touched == "Stick")
            Send(InputEvent::Kind::PointerMove, at + ToEngine(wish.Direction()) * Vec2(kPush, -kPush));
    }

    void Touch(const std::string& control) {
        if (control == touched) return;
        // Forgets the old control before the search, so if the new one is not on screen the finger
        // stays up and the next call tries again.
        if (!std::exchange(touched, {}).empty()) Send(InputEvent::Kind::PointerUp, at);
        if (control.empty()) return;
        for (const TappableControl& candidate : driver.See().controls) {
            if (candidate.name != control) continue;
            touched = control;
            Send(InputEvent::Kind::PointerDown, at = candidate.tapPoint);
        }
    }

private:
    static constexpr float kPush = 120;

    void Send(InputEvent::Kind kind, Vec2 point) { driver.GetGame().Handle({kind, point.x, point.y}); }

    Driver& driver;
    std::string touched;
    Vec2 at{0};
};

enum class Hands { Keyboard, Mouse };

struct MatchTest : JourneyTest {
    // Belongs to the running game, so its counts and plans have to be read before the next launch.
    server::Outages& Requests() { return driver->GetGame().EmbeddedServices()->PlannedOutages(); }

    void EnterTutorial() {
        LaunchAsNewcomer();
        driver->WaitForScene(MatchStarters::kTutorialStadium);
        driver->Run(1);
    }

    void PlayUntil(Hands hands, const std::function<bool()>& done) {
        MousePlayer mouse(*driver);
        driver->SetAutoplay(hands == Hands::Keyboard);
        driver->WaitUntil(
            [&] {
                // The mouse acts on each look at the condition, whereas the keyboard is played by
                // the driver itself.
                if (hands == Hands::Mouse) mouse.Play();
                return done();
            },
            "the scripted player to get there");
        // Lets go of everything, so that taps made after this do not meet a finger still held
        // down.
        mouse.Touch("");
        driver->SetAutoplay(false);
    }

    Owner listener;
};

struct MatchByHandTest : MatchTest, testing::WithParamInterface<Hands> {};

TEST_P(MatchByHandTest, TheTutorialLeadsThroughEveryLessonAndBackToTheMenu) {
    EnterTutorial();
    Shoot("tutorial-greetings");
    const std::pair<TutorialState, const char*> lessons[] = {{TutorialState::Move, "to run"},
                                                             {TutorialState::Pass, "Face a team-mate"},
                                                             {TutorialState::Shoot, "run at the goal"},
                                                             {TutorialState::Super, "Your meter is full"},
                                                             {TutorialState::End, "Not bad"}};
    for (const auto& [step, words] : lessons) {
        // At least this step, since the match may have moved on between two looks.
        PlayUntil(GetParam(), [step = step] { return MatchRunner::VerifiedFrame()->tutCurrent >= step; });
        driver->WaitForText(words);
        driver->Run(0.2);
        Shoot(fmt::format("tutorial-{}", static_cast<int>(step)));
        if (GetParam() == Hands::Mouse) driver->Tap("Continue");
    }
    driver->WaitForScene("MenuEnterMatch");
    EXPECT_TRUE(Session().UserData->TutorialCompleted);
}

struct RandomTutorialTest : MatchTest, testing::WithParamInterface<int> {};

/// Whether the shoot key now would meet the ball in the air, as a volley.
bool CanVolley(const sim::Frame& frame) {
    const sim::Footballer* selected = frame.FindFootballer(frame.SideOf(sim::kHomePlayer).currentSelected);
    // The ball has to be free, clearly off the ground and within three quarters of the strike
    // range: with a range of 4, nearer than 3. The margin leaves out balls that the key might just
    // miss.
    return selected && !frame.ball.currentOwner && frame.ball.position.y > 2 * sim::arena::kBallRadius &&
           lockstep::GroundDistance(selected->position, frame.ball.position) < frame.config.AirStrikeRange * 3 / 4;
}

/// The arrow keys that run the selected footballer toward a point of the pitch.
std::vector<std::string> KeysToward(const sim::Frame& frame, sim::Vector2 point) {
    const sim::Footballer& self = *frame.FindFootballer(frame.SideOf(sim::kHomePlayer).currentSelected);
    sim::Input input{.CameraAngle = LocalInput::CameraAngle()};
    const sim::Vector3 way = sim::Vector3::OnGround(point - self.position.XZ());
    // The stick is relative to the camera, so the way across the pitch is turned back by the
    // camera's angle first.
    input.SetDirection((sim::Quaternion::Yaw(-input.CameraAngle) * way).XZ());
    const Vec2 stick = ToEngine(input.Direction());
    constexpr float kAxisThreshold = 0.383f;
    std::vector<std::string> keys;
    // A key is pressed for each axis beyond the threshold. A stick at (0.6, 0.8) takes right and
    // up, one at (0.2, 0.98) only up.
    if (std::abs(stick.x) > kAxisThreshold) keys.emplace_back(stick.x > 0 ? "right" : "left");
    if (std::abs(stick.y) > kAxisThreshold) keys.emplace_back(stick.y > 0 ? "up" : "down");
    return keys;
}

/// The scripted player, who now and then lets go and hits keys or taps the screen at random, also while the coach
/// talks, and who often meets a ball in the air with the shoot key. On some seeds his first shot goes at his own goal,
/// for his keeper to clear it while the meter fills. An odd seed plays a newcomer's first tutorial, an even one a
/// second tutorial, taken again from the dashboard. The super shot's lesson takes one super shot.
TEST_P(RandomTutorialTest, NeverStandsStillAndEnds) {
    constexpr const char* kKeys[] = {"k", "j", "left", "right", "up", "down", "return"};
    constexpr const char* kControls[] = {"Continue", "Shoot", "Pass", "Stick"};
    std::mt19937 random(GetParam());
    // Gives 0 to bound - 1. Each call uses up one number, so adding, dropping or moving a call
    // changes what a seed plays from there on.
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    if (GetParam() % 2) {
        EnterTutorial();
    } else {
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        driver->Run(1);
        driver->Tap("Tutorial");
        driver->WaitForScene(MatchStarters::kTutorialStadium);
    }
    const bool shootsAtOwnGoal = below(2) == 0;
    TutorialState lesson{};
    int supersInLesson = 0;
    Owner watcher;
    // The events give the lesson as it changes, so only super shots taken during the super lesson
    // are counted.
    MatchEvents::Subscribe<sim::EventTutorialStep>(&watcher, [&](const auto& step) { lesson = step.tstate; });
    MatchEvents::Subscribe<sim::EventSuper>(&watcher,
                                            [&](const auto&) { supersInLesson += lesson == TutorialState::Super; });
    int32_t lastTick = 0;
    TutorialState reached{};
    // Ends when the match is gone or after 1200 turns, and the assertion after the loop tells the
    // two apart.
    for (int turn = 0; turn < 1200 && MatchRunner::Default(); ++turn) {
        const sim::Frame* now = MatchRunner::VerifiedFrame();
        if (now && CanVolley(*now) && below(2) == 0) {
            driver->SetAutoplay(false);
            driver->Key("k", true);
            driver->RunFrame();
            driver->Key("k", false);
            // Leaves out the standstill check at the end of the turn, since a single frame need
            // not bring a new tick.
            continue;
        }
        const sim::Footballer* holder = now ? now->BallHolder() : nullptr;
        if (shootsAtOwnGoal && holder && now->tutCurrent == TutorialState::Shoot && !holder->IsBot) {
            driver->SetAutoplay(false);
            const std::vector<std::string> keys = KeysToward(*now, {0, -sim::arena::kHalfLength});
            for (const std::string& key : keys) driver->Key(key, true);
            // The own third of the pitch: if it ran from -30 to 30, this would be below -10.
            const bool inRange = holder->position.z < -sim::arena::kHalfLength / 3;
            if (inRange) driver->Key("k", true);
            driver->Run(0.1);
            for (const std::string& key : keys) driver->Key(key, false);
            if (inRange) driver->Key("k", false);
            continue;
        }
        const bool scripted = below(10) < 7;
        driver->SetAutoplay(scripted);
        const char* key = kKeys[below(std::size(kKeys))];
        if (!scripted) driver->Key(key, true);
        const char* control = kControls[below(std::size(kControls))];
        if (!scripted && below(3) == 0 && driver->CanTap(control)) driver->Tap(control);
        // Between 0.05 and 0.3 seconds, long enough for the tick check below to ask for progress.
        driver->Run(0.05 * (1 + below(6)));
        if (!scripted) driver->Key(key, false);
        if (driver->CanTap("Continue") && below(3) == 0) driver->Tap("Continue");
        if (const sim::Frame* frame = MatchRunner::VerifiedFrame()) {
            ASSERT_GT(frame->tick, lastTick)
                << "the match stands still at step " << static_cast<int>(frame->tutCurrent);
            lastTick = frame->tick;
            reached = frame->tutCurrent;
        }
    }
    driver->SetAutoplay(false);
    // The message is built only if the assertion fails, when there is still a match whose frame
    // can be read.
    ASSERT_FALSE(MatchRunner::Default()) << "still at step "
                                         << static_cast<int>(MatchRunner::VerifiedFrame()->tutCurrent);
    EXPECT_EQ(reached, TutorialState::Exit) << "it was played to its end, not skipped";
    EXPECT_EQ(supersInLesson, 1) << "a super shot that did not end its lesson";
    driver->WaitForScene("MenuEnterMatch");
    EXPECT_TRUE(Session().UserData->TutorialCompleted);
}

// The upper end is left out, so the seeds are 1 to 6, three of each kind.
INSTANTIATE_TEST_SUITE_P(Seed, RandomTutorialTest, testing::Range(1, 7));

TEST_F(MatchTest, TheTutorialsFirstPictureShowsBothSidesAndTheClock) {
    LaunchAsNewcomer();
    driver->WaitForScene(MatchStarters::kTutorialStadium);
    const sim::Frame& frame = *MatchRunner::VerifiedFrame();
    EXPECT_GT(frame.tick, 0) << "the tick that dresses the footballers";
    Shoot("tutorial-first-picture");
    EXPECT_TRUE(driver->ShowsText("Robin"));
    // With 125.4 seconds left the clock reads 02:05.
    EXPECT_TRUE(
        driver->ShowsText(fmt::format("{:02}:{:02}", frame.TimeLeft.Floor() / 60, frame.TimeLeft.Floor() % 60)));
}

TEST_P(MatchByHandTest, ABotMatchIsRewardedCountedAndLoggedOnce) {
    LaunchAsVeteran();
    driver->WaitForScene("MenuEnterMatch");
    driver->Run(1);
    GlobalGameManager::Instance()->gameConfig.matchduration = 60;
    const auto coins = [this] {
        std::optional<int> balance;
        Session().RetrieveCurrencyValues({&listener, [&](bool, int held, int) { balance = held; }});
        // The answer comes later, through a callback that writes to a local, so the lambda may not
        // return before it.
        driver->WaitUntil([&] { return balance.has_value(); }, "the balance");
        return *balance;
    };
    const int coinsBefore = coins();

    MatchStarters::PlayQuickMatch();
    driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
    driver->Run(1.5);
    EXPECT_TRUE(driver->ShowsText(PunManager::Instance()->CurrentBotData->BotName));
    Shoot("pre-match");
    PlayUntil(GetParam(), [] { return MatchRunner::VerifiedFrame()->TimeLeft < 52; });
    Shoot("match");
    // As a predicted tick might.
    MatchEvents::Raise(sim::EventEndMatch{});
    PlayUntil(GetParam(), [] { return MatchRunner::VerifiedFrame()->CurrentMatchState == sim::MatchState::EndMatch; });
    // Scores and outcome are read before EndMatch is called, while the frame is sure to be there.
    const int ours = MatchRunner::VerifiedFrame()->sides[0].Score;
    const int theirs = MatchRunner::VerifiedFrame()->sides[1].Score;
    const sim::Outcome outcome = sim::OutcomeOf(*MatchRunner::VerifiedFrame(), sim::kHomePlayer);
    InGameUI::Instance()->EndMatch();

    driver->WaitForControl("Exit");
    Shoot("result");
    const EndPoints& table = GlobalGameManager::Instance()->endpoints;
    const int reward = (outcome == sim::Outcome::Victory  ? table.winPoints
                        : outcome == sim::Outcome::Defeat ? table.losePoints
                                                          : table.drawPoints)[EndPoints::kCoins];
    EXPECT_TRUE(driver->ShowsText(fmt::format("{} - {}", ours, theirs)));
    EXPECT_TRUE(driver->ShowsText(fmt::format("+{}", reward)));
    if (GetParam() == Hands::Keyboard)
        driver->Key("Return", true);
    else
        driver->Tap("Exit");
    driver->WaitForScene("MenuEnterMatch");
    // One reward only, although an EventEndMatch was raised by hand in the middle of the match.
    EXPECT_EQ(coins(), coinsBefore + reward);
    EXPECT_EQ(Requests().Arrivals("BattleLog"), 2) << "one for the start and one for the finish";

    LogIn();
    // After a new login these figures come from what was saved, not from the finished match.
    EXPECT_EQ(Session().UserData->totalMatchPlayed(), 1);
    // The right side counts as 1 for a win and 0 for a draw or a defeat.
    EXPECT_EQ(Session().UserData->GamesBotWon, ours > theirs);
}

INSTANTIATE_TEST_SUITE_P(With, MatchByHandTest, testing::Values(Hands::Keyboard, Hands::Mouse),
                         [](const auto& hands) { return hands.param == Hands::Mouse ? "Mouse" : "Keyboard"; });

TEST_F(MatchTest, ASkippedTutorialIsLeftEvenWhenItsLastWriteFails) {
    EnterTutorial();
    driver->Tap("Skip");
    driver->Tap("Skip");
    driver->Run(1);
    // From here all requests are refused, and the match has to end all the same. They are let
    // through again only once it is gone.
    Requests().Plan(server::Outages::kEverything, server::Outage::Refusal);
    driver->WaitUntil([] { return !MatchRunner::Default(); }, "the end of the tutorial");
    Requests().Clear();
    driver->WaitForScene("MenuEnterMatch");
    EXPECT_TRUE(Session().UserData->TutorialCompleted);
}

using RematchTest = OnlineJourneyTest;

TEST_F(RematchTest, TwoProcessesPlayAgainWhenBothAsk) {
    const auto play = [this](const std::string& name, const std::string& otherName) {
        Arrive(name, 2);
        Tell(name, Session().Current->playerId);
        MatchStarters::PlayFriend(Hear(otherName));
        driver->WaitUntil(IsInPlay, "the kick-off");
        const Ref<MatchRunner> first = MatchRunner::Default();
        Shoot("online-" + name);
        driver->WaitForControl("PlayAgain");
        driver->Run(0.5);
        driver->Tap("PlayAgain");
        Shoot("rematch-" + name);
        driver->WaitForText("Please wait...");

        // The reference turns empty when the first match is destroyed. Without that test the first
        // match, if still in play, could pass for the second.
        driver->WaitUntil([&] { return !first && IsInPlay(); }, "the second kick-off");
        EXPECT_TRUE(driver->ShowsText(otherName));
        EXPECT_EQ(MatchRunner::VerifiedFrame()->playerCount, 2);
        // Only the first match is counted, as the second has just begun.
        EXPECT_EQ(Session().UserData->totalMatchPlayed(), 1);
    };
    // Started first, because play waits for the other side's id.
    StartOtherPlayer([&] { play("Ben", "Ann"); });
    play("Ann", "Ben");
}

/// A stranger who holds a room of that name, open to all, and keeps his connection alive.
class Squatter {
public:
    Squatter(const std::string& origin, const std::string& roomName)
        : visitor(origin, "squatter", PunManager::Instance()->serverSettings.appVersion) {
        visitor.CreateRoom({.name = roomName});
        visitor.Settle();
        // Started last: from here on the thread services the visitor, so creating and settling the
        // room have to be over.
        keeper = std::thread([this] { Keep(); });
    }
    ~Squatter() {
        // The thread uses the members, so it has to end before they are destroyed.
        done = true;
        keeper.join();
    }

    bool HoldsRoom() const { return visitor.InRoom(); }
    int MostPlayers() const { return mostPlayers; }

private:
    void Keep() {
        for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            visitor.Service();
            // Keeps the highest number seen, so a guest who has already left still shows.
            if (visitor.InRoom()) mostPlayers = std::max(mostPlayers.load(), visitor.CurrentRoom()->PlayerCount());
        }
    }

    RelayVisitor visitor;
    std::atomic<bool> done = false;
    std::atomic<int> mostPlayers = 0;
    std::thread keeper;
};

TEST_F(RematchTest, TwoPlayersOfOneNamePlayAgainThoughAStrangerHoldsARoomNamedAfterThem) {
    const auto play = [this](const std::string& me, const std::string& other) {
        // Both players are called Sam, so "first" and "second" serve as the names for their
        // messages instead.
        Arrive("Sam", 2);
        std::optional<Squatter> squatter;
        if (me == "first") squatter.emplace(server.Origin(), "Sam-rematch");
        Tell(me, Session().Current->playerId);
        const std::string otherId = Hear(other);
        MatchStarters::PlayFriend(otherId);
        driver->WaitUntil(IsInPlay, "the kick-off");
        const Ref<MatchRunner> first = MatchRunner::Default();
        driver->WaitForControl("PlayAgain");
        driver->Run(0.5);
        driver->Tap("PlayAgain");

        // The menu also ends the wait, so a failed rematch is reported by the next assertion
        // instead of by a timeout.
        driver->WaitUntil([&] { return (!first && IsInPlay()) || driver->See().page == "DashboardPage"; },
                          "the second kick-off, or the menu");
        ASSERT_TRUE(IsInPlay());
        EXPECT_EQ(MatchRunner::VerifiedFrame()->playerCount, 2);
        // The names are equal, so the id has to show that this is the same opponent.
        EXPECT_EQ(PunManager::Instance()->remoteplayfabID, otherId);
        if (!squatter) return;
        EXPECT_TRUE(squatter->HoldsRoom());
        // Only the stranger himself, so neither player strayed into his room.
        EXPECT_EQ(squatter->MostPlayers(), 1);
    };
    StartOtherPlayer([&] { play("second", "first"); });
    play("first", "second");
}

}  // namespace
}  // namespace vandoria

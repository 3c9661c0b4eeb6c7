/*
 * Plays whole matches without a display, under random, scripted and bot input, and checks what
 * must hold in any of them: the ball stays in the arena, play does not stall, the match ends and
 * the tutorial takes its steps in order. Random input comes from a generator seeded per match, so
 * a failing seed printed by an assertion can be played again. Further tests cover restoring a
 * frame, the rate of events between bots, the wait for player records and the local runner.
 */
#include "platform/lockstep/runner/LocalRunner.h"
#include "simulation/Pitch.h"
#include "simulation/map/Arena.h"
#include "simulation/practice/ScriptedPlayer.h"
#include "simulation/practice/StallWatch.h"

namespace vandoria::sim {
namespace {

// Twenty minutes of ticks. A match that does not end stops here and fails its assertion instead of
// looping forever.
constexpr int kLongestMatch = 20 * 60 * kTicksPerSecond;

bool IsInArena(Vector3 point) {
    using namespace arena;
    // The extra depth behind the goal line counts only between the posts and below the bar.
    // Elsewhere the ball must stay short of kHalfLength.
    const bool inGoalMouth = Abs(point.x) < kGoalHalfWidth && point.y < kGoalHeight;
    return Abs(point.x) < kHalfWidth && point.y > 0 && point.y < kCeilingHeight &&
           Abs(point.z) < kHalfLength + (inGoalMouth ? kGoalDepth : 0);
}

Fixed AnyValue(lockstep::Random& random) {
    // Drawn in a statement of its own because the operands of | have no fixed order, and a seed
    // must give the same value everywhere.
    const std::uint64_t high = random.Next();
    const auto raw = static_cast<std::int64_t>(high << 32 | random.Next());
    // The random shift spreads the values over all magnitudes, from tiny fractions to the extremes
    // of the type, and keeps the sign. It must stay below 64, since a larger shift is undefined.
    return Fixed::FromRaw(raw >> random.Integer(0, 64));
}

/// Mostly heads for the ball, so that there is play, and mashes the buttons.
void Mash(Input& input, const Frame& frame, PlayerRef player, lockstep::Random& random) {
    // On most ticks the previous input stays in force, so a direction or button is held for about
    // twelve ticks on average.
    if (random.Integer(0, 12) != 0) return;
    input = ScriptedInput(frame, player);
    if (random.Integer(0, 2) == 0)
        input = {.CameraAngle = AnyValue(random),
                 .MovementState = AnyValue(random),
                 .EncodedDirection = std::uint8_t(random.Next())};
    input.Pass = random.Integer(0, 4) == 0;
    input.Shoot = random.Integer(0, 4) == 0;
}

void PlayAtRandom(PracticeMatch& match, lockstep::Random& random, auto afterTick) {
    Input home, away;
    // An ASSERT in afterTick only leaves that callback, so the loop looks for the failure itself.
    while (!match.IsOver() && match.frame.tick < kLongestMatch && !testing::Test::HasFailure()) {
        Mash(home, match.frame, kHomePlayer, random);
        Mash(away, match.frame, kAwayPlayer, random);
        match.Step(home, away);
        afterTick();
    }
}

TEST(Match, UnderRandomInputTheBallStaysInPlayAndTheMatchEnds) {
    for (int seed = 0; seed < 30; ++seed) {
        // Odd seeds play the practice setup, even ones a match between two players, so both kinds
        // meet random input.
        PracticeMatch match(seed % 2 ? PracticeMatch::Config(seed) : Pitch::TwoPlayers(seed));
        lockstep::Random random(seed);
        StallWatch watch;
        PlayAtRandom(match, random, [&] {
            watch.Observe(match.frame);
            ASSERT_TRUE(IsInArena(match.frame.ball.body.settledPosition)) << seed << " at " << match.frame.tick;
        });
        ASSERT_TRUE(match.IsOver()) << seed;
        EXPECT_FALSE(watch.HasStalled()) << seed;
    }
}

/// Notices a ball that hangs in the air, free, while the match is in play.
class HangWatch {
public:
    void Observe(const Frame& frame) {
        // Compares with the position of the previous tick, and the test for exact equality means
        // that the slightest movement resets the count. More than a second of stillness without a
        // break sets hung, which is never cleared.
        const bool hangs = frame.InPlay() && !frame.ball.currentOwner && frame.ball.position.y > kAboveTheGround &&
                           frame.ball.position == last;
        hangingTicks = hangs ? hangingTicks + 1 : 0;
        hung |= hangingTicks > kTicksPerSecond;
        last = frame.ball.position;
    }

    bool HasHung() const { return hung; }

private:
    // Keeps a ball that is resting on the ground from counting as one that hangs.
    static constexpr Fixed kAboveTheGround = 0.3_fx;

    Vector3 last;
    int hangingTicks = 0;
    bool hung = false;
};

TEST(Match, UnderRandomInputTheTutorialRunsThroughEveryStepToItsEnd) {
    constexpr int kLongestTutorial = 10 * 60 * kTicksPerSecond;
    for (int seed = 0; seed < 200; ++seed) {
        RuntimeConfig config = PracticeMatch::Config(seed);
        config.isTutorial = true;
        PracticeMatch match(config);
        lockstep::Random random(seed);
        HangWatch watch;
        Input home;
        while (Raised<EventEndMatch>(match.events).empty() && match.frame.tick < kLongestTutorial) {
            Mash(home, match.frame, kHomePlayer, random);
            match.Step(home);
            watch.Observe(match.frame);
        }
        using enum TutorialState;
        // Comparing the whole list also catches a step that is skipped, repeated or taken out of
        // order.
        ASSERT_EQ(
            Raised<EventTutorialStep>(match.events),
            (std::vector<EventTutorialStep>{{Greetings}, {Move}, {Pass}, {Shoot}, {Super}, {FreePlay}, {End}, {Exit}}))
            << seed;
        EXPECT_THAT(Raised<EventEndMatch>(match.events),
                    testing::ElementsAre(EventEndMatch{true, kHomePlayer, kAwayPlayer}))
            << seed;
        EXPECT_FALSE(watch.HasHung()) << seed;
    }
}

TEST(Match, AbsurdSettingsAndStatsAreHarmless) {
    for (int seed = 0; seed < 40; ++seed) {
        lockstep::Random random(seed);
        RuntimeConfig c = PracticeMatch::Config(seed);
        // Keeps the matches short, as 40 of them are played to the end.
        c.MatchDuration = 15;
        // Each of these settings is replaced in about one match in three, so extreme values meet
        // ordinary ones in changing combinations. Nothing is asked of the play except that the
        // match ends.
        for (Fixed* value : {&c.speedOverall, &c.unitStat, &c.maxStat, &c.speedPossesMultiplier, &c.minDistPossession,
                             &c.powMod, &c.keeperMod, &c.stunTime, &c.AirStrikeRange}) {
            if (random.Integer(0, 3) == 0) *value = AnyValue(random);
        }
        for (Stats* stats : {&c.BotGoalKeeper, &c.BotSniper})
            std::ranges::generate(*stats, [&] { return AnyValue(random).Floor(); });
        PracticeMatch match(c);
        PlayAtRandom(match, random, [] {});
        EXPECT_TRUE(match.IsOver()) << seed;
    }
}

TEST(Match, ARestoredFrameRunsOnAsIfNeverStopped) {
    PracticeMatch straight = PracticeMatch::BetweenBots(3);
    PracticeMatch rewound = straight;
    while (!straight.IsOver()) {
        // One match runs four ticks ahead, is put back and then takes the same single step as the
        // other. Equal checksums show that the step depends on nothing outside the frame that the
        // detour could have altered.
        const Frame saved = rewound.frame;
        for (int i = 0; i < 4; ++i) rewound.Step();
        rewound.frame = saved;
        rewound.Step();
        straight.Step();
        ASSERT_EQ(lockstep::Checksum(rewound.frame), lockstep::Checksum(straight.frame))
            << "tick " << straight.frame.tick;
    }
}

TEST(Match, BotsPassTackleShootDiveAndSave) {
    constexpr std::size_t kMatches = 10;
    EventList events;
    std::size_t completedPasses = 0;
    for (std::size_t seed = 0; seed < kMatches; ++seed) {
        PracticeMatch match = PracticeMatch::BetweenBots(seed);
        // heat holds the ball's hotValue from before the step. A completed pass doubles it, so 1
        // to 2 or 2 to 4 adds one to the count, while 2 staying at 2 adds none.
        for (int heat = 1; !match.IsOver(); heat = match.frame.ball.hotValue) {
            match.Step();
            completedPasses += match.frame.ball.hotValue == 2 * heat;
        }
        events.insert(events.end(), match.events.begin(), match.events.end());
    }
    // The bounds are totals over ten matches: more than 100 passes, for example, and between 30
    // and 90 goals. They would expose bots that stop passing or keepers that stop saving.
    EXPECT_GT(completedPasses, 10 * kMatches);
    EXPECT_GT(Raised<EventSlide>(events).size(), 10 * kMatches);
    EXPECT_GT(Raised<EventDive>(events).size(), 5 * kMatches);
    EXPECT_GT(Raised<EventSaveBall>(events).size(), 2 * kMatches);
    EXPECT_THAT(Raised<EventOnGoal>(events).size(),
                testing::AllOf(testing::Ge(3 * kMatches), testing::Le(9 * kMatches)));
}

TEST(Match, WaitsForEveryPlayersRecord) {
    EventList events;
    Frame frame = Soccer::Start(PracticeMatch::Config(), 2, events);
    // The records arrive in reverse order. A hundred steps with one or both missing must leave the
    // match in Init, and the last record moves it to Starting without a further step.
    for (const int player : {1, 0}) {
        for (int i = 0; i < 100; ++i) Soccer::Step(frame, {}, events);
        EXPECT_EQ(frame.CurrentMatchState, MatchState::Init);
        Soccer::SetPlayerData(frame, player, RuntimePlayer::ToByteArray(PracticeMatch::Player()), events);
    }
    EXPECT_EQ(frame.CurrentMatchState, MatchState::Starting);
}

TEST(Match, ScriptedInputPlaysTheTutorialThroughTheLocalRunner) {
    RuntimeConfig config = PracticeMatch::Config();
    config.isTutorial = true;
    EventList events;
    int polls = 0;
    // The callbacks refer to runner inside its own initializer, so they may run only after it is
    // constructed.
    lockstep::LocalRunner<Soccer> runner(
        config, {
                    .onGameStart = [&] { runner.SendPlayerData(RuntimePlayer::ToByteArray(PracticeMatch::Player())); },
                    .pollInput =
                        [&] {
                            ++polls;
                            return ScriptedInput(runner.Verified(), kHomePlayer, -90);
                        },
                    .onEvent = [&](const Event& event, std::int32_t) { events.push_back(event); },
                });
    // 3000 draws of 40 ms make 120 seconds. The poll count below is tied to ticks, so drawing at
    // 25 frames a second must neither skip nor repeat a poll.
    for (int drawn = 0; drawn < 120 * 25; ++drawn) runner.Advance(1.0 / 25);

    using enum TutorialState;
    EXPECT_EQ(
        Raised<EventTutorialStep>(events),
        (std::vector<EventTutorialStep>{{Greetings}, {Move}, {Pass}, {Shoot}, {Super}, {FreePlay}, {End}, {Exit}}));
    EXPECT_THAT(Raised<EventEndMatch>(events), testing::ElementsAre(EventEndMatch{true, kHomePlayer, kAwayPlayer}));
    EXPECT_EQ(polls, 120 * kTicksPerSecond);
    EXPECT_EQ(runner.Previous().tick + 1, runner.Predicted().tick);
}

}  // namespace
}  // namespace vandoria::sim

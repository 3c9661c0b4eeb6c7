/*
 * Plays whole matches between two runners in one process, over a simulated network that can delay,
 * lose, repeat or cut. Match seats home at slot 0 and away at slot 1 and steps both players and
 * the network with a fixed frame, so no real time passes. The away side's packets go through a
 * Meddler, which a test can use to alter them or to slip in its own. Most tests run a disturbance,
 * call Settle so that hands are off and packets have arrived, and then compare what both sides
 * saw.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/network/SimulatedNetwork.h"
#include "support/Mangle.h"
#include "support/TallyGame.h"

namespace vandoria::lockstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Hands = TallyPlayer::Hands;

constexpr double kFrame = 1.0 / 60;
constexpr LinkQuality kOrdinary = {.delay = 40, .jitter = 10};

/// Lets a test change the packets of a transport, in both directions.
struct Meddler final : Transport {
    std::unique_ptr<Transport> inner;
    std::function<void(Bytes&)> outgoing = [](Bytes&) {};
    std::function<void(Bytes&)> incoming = [](Bytes&) {};

    void Send(const Bytes& packet) override {
        // Works on a copy, because the caller's packet is const.
        Bytes changed = packet;
        outgoing(changed);
        inner->Send(changed);
    }

    std::optional<Bytes> Receive() override {
        std::optional<Bytes> packet = inner->Receive();
        if (packet) incoming(*packet);
        return packet;
    }
};

struct Match {
    explicit Match(LinkQuality quality, int seed = 1) : network(2, 60, quality, seed) {
        auto meddler = std::make_unique<Meddler>();
        meddler->inner = network.Connect(1);
        // The pointer is taken before the transport moves into the away runner, which owns it from
        // then on. It is good only as long as that runner keeps its transport.
        awayLink = meddler.get();
        Seat(home, 0, network.Connect(0));
        Seat(away, 1, std::move(meddler));
    }

    static void Seat(TallyPlayer& player, int slot, std::unique_ptr<Transport> transport) {
        // Records 11 and 12 and configurations 100 and 101 differ by seat, so a test can tell
        // whose data a match was started from.
        player.record = {static_cast<std::uint8_t>(11 + slot)};
        player.runner =
            std::make_unique<NetworkRunner<TallyGame>>(TallyGame::Config{100 + slot}, Seating{2, slot},
                                                       std::move(transport), player.Callbacks(), player.Network());
    }

    void Run(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            home.Advance(kFrame);
            // The factor scales the away clock alone. At zero that player is not advanced at all,
            // like one that is still loading.
            if (awaySpeed > 0) away.Advance(kFrame * awaySpeed);
            homeStalls += home.runner->IsStalled();
            // The network moves in quarter frames, which gives packets finer arrival times than
            // the players' own frames.
            for (int step = 0; step < 4; ++step) network.Advance(kFrame / 4);
        }
    }

    /// Both let go, and everything in flight arrives.
    void Settle() {
        home.hands = away.hands = Hands::Off;
        Run(3);
    }

    SimulatedNetwork network;
    TallyPlayer home;
    TallyPlayer away;
    Meddler* awayLink;
    double awaySpeed = 1;
    int homeStalls = 0;
};

// Call this after Settle: it wants no button held, and as many events reported as the predicted
// frame has counted. The seconds become ticks at 60 each, so 30 asks for 1800 ticks of agreement.
void ExpectSameMatch(const Match& match, double seconds) {
    EXPECT_TRUE(match.home.AgreesWith(match.away, static_cast<int>(seconds * 60)));
    EXPECT_EQ(match.home.presses, match.away.presses);
    for (const TallyPlayer* player : {&match.home, &match.away}) {
        const TallyGame::Frame& frame = player->runner->Predicted();
        EXPECT_THAT(frame.held, ElementsAre(0, 0)) << "a button sticks";
        EXPECT_EQ(std::ssize(player->presses), frame.presses[0] + frame.presses[1]);
        EXPECT_EQ(std::ssize(player->beats), frame.tick / TallyGame::kTicksPerBeat);
        EXPECT_THAT(player->beats, testing::Each(testing::Pair(testing::_, 2)));
        EXPECT_EQ(player->runner->Previous().tick, frame.tick - 1);
        EXPECT_THAT(player->desyncs, IsEmpty());
        EXPECT_EQ(player->failure, "");
    }
    EXPECT_NEAR(match.home.runner->Predicted().tick, match.away.runner->Predicted().tick, 4);
}

TEST(NetworkRunner, AgreesOverEveryKindOfLink) {
    const struct {
        const char* name;
        LinkQuality quality;
        double outageSeconds;
        // False where input can come too late for its tick. Both sides must still agree then, but
        // not every press has to count.
        bool keepsEveryPress;
    } cases[] = {
        {"clean", {}, 0, true},
        {"delay with jitter and spikes", {.delay = 75, .jitter = 20, .spike = 180}, 0, true},
        {"spikes beyond all patience", {.delay = 50, .spike = 900}, 0, false},
        {"loss", {.delay = 40, .lossPercent = 25}, 0, true},
        {"reordering and repeats", {.delay = 70, .jitter = 70, .duplicatePercent = 20}, 0, true},
        {"an outage longer than the prediction window", kOrdinary, 4, false},
    };
    for (const auto& [name, quality, outageSeconds, keepsEveryPress] : cases) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
            Match match(quality, seed);
            match.Run(10);
            match.network.SetCut(1, true);
            // With an outage of zero this runs no frame, so the cut has no effect in those cases.
            match.Run(outageSeconds);
            match.network.SetCut(1, false);
            // Every case plays the same 34 seconds: 10, the outage, the rest of 21, and 3 to
            // settle. That leaves room above the 30 seconds of agreement and below the limit of
            // 35.
            match.Run(21 - outageSeconds);
            match.Settle();

            ExpectSameMatch(match, 30);
            EXPECT_LE(match.home.runner->Predicted().tick, 35 * 60) << "the match races";
            if (!keepsEveryPress) continue;
            EXPECT_THAT(match.home.runner->Verified().presses,
                        ElementsAre(match.home.pressesMade, match.away.pressesMade));
        }
    }
}

TEST(NetworkRunner, ShowsTheLocalInputAfterTheInputDelayAndMendsTheGuessOfTheOther) {
    Match match({.delay = 100});
    // Gets the match under way with hands off, so the press below is the first.
    match.Settle();
    match.home.hands = Hands::Holding;
    // After exactly the input delay the press must not show yet, and one more frame brings it up,
    // long before the other side could have answered over this link.
    match.Run(kInputDelay * kFrame);
    EXPECT_FALSE(match.home.runner->Predicted().held[0]);
    match.Run(kFrame);
    EXPECT_TRUE(match.home.runner->Predicted().held[0]);
    EXPECT_THAT(match.home.presses, IsEmpty()) << "a synced event came before its tick was verified";

    while (match.away.presses.empty()) match.Run(kFrame);
    // The guess is mended while away still predicts ahead of what is verified, so the button shows
    // as held in both views.
    EXPECT_GT(match.away.runner->Predicted().tick, match.away.runner->Verified().tick);
    EXPECT_TRUE(match.away.runner->Predicted().held[0]);
}

TEST(NetworkRunner, WaitsForTheSlowerLoaderThenStartsOnceFromTheMastersConfiguration) {
    Match match(kOrdinary);
    match.awaySpeed = 0;
    match.Run(10);
    EXPECT_FALSE(match.home.runner->HasStarted());
    EXPECT_EQ(match.home.runner->Predicted().tick, 0);

    match.awaySpeed = 1;
    match.Run(2);
    // A second ready packet, with another configuration and record, arrives after the start. It
    // goes straight to the inner transport, and the seed and records checked below show that it
    // changed nothing.
    match.awayLink->inner->Send(Encode<RunnerPacket>(ReadyPacket{Encode(TallyGame::Config{7}), {99}}));
    match.Settle();

    ExpectSameMatch(match, 4);
    // 100 is the configuration of slot 0, although away was given 101.
    EXPECT_EQ(match.away.runner->Verified().seed, 100);
    EXPECT_THAT(match.away.runner->Verified().record, ElementsAre(11, 12));
}

TEST(NetworkRunner, ALeaverTurnsNeutralAndARejoinerCatchesUp) {
    Match match(kOrdinary);
    match.Run(5);
    // The button is held when the link goes, so a runner that kept repeating the last known input
    // would leave it pressed.
    match.away.hands = Hands::Holding;
    match.Run(1);
    ASSERT_TRUE(match.home.runner->Verified().held[1]);

    match.network.SetCut(1, true);
    match.Run(5);
    EXPECT_FALSE(match.home.runner->Predicted().held[1]);
    // Until here the link was only silent. Now the player counts as absent as well.
    match.network.SetPresent(1, false);
    match.Run(15);

    match.network.SetPresent(1, true);
    match.away.hands = Hands::Busy;
    match.Run(2);
    // Two seconds are allowed for catching up. From then on the count must stand still, which
    // shows that the returned player's input is in time again.
    const int missed = match.away.runner->MissedTicks();
    match.Run(8);
    match.Settle();

    ExpectSameMatch(match, 37);
    EXPECT_EQ(match.homeStalls, 0);
    EXPECT_GE(match.away.resyncs, 1);
    EXPECT_EQ(match.away.runner->MissedTicks(), missed) << "its input is still late";
}

TEST(NetworkRunner, ClocksThatDriftStayTogether) {
    Match match(kOrdinary);
    // Two percent over 60 seconds is 1.2 seconds, or 72 ticks, if nobody corrected it. The clocks
    // must end within 4 ticks of each other, without a stall or a resync.
    match.awaySpeed = 0.98;
    match.Run(60);
    match.Settle();

    ExpectSameMatch(match, 60);
    EXPECT_EQ(match.homeStalls + match.away.resyncs, 0);
    EXPECT_EQ(match.away.runner->Verified().presses[1], match.away.pressesMade);
}

TEST(NetworkRunner, BothReportADesyncOnceWithItsTick) {
    Match match(kOrdinary);
    match.Run(2);
    const std::int32_t spoiled = match.away.runner->Verified().tick;
    // Changes the verified state behind the runner's back, so the two simulations part without any
    // fault on the link.
    ++const_cast<TallyGame::Frame&>(match.away.runner->Verified()).history;
    match.Run(5);

    // The report must name a tick within one second of the change. Five seconds pass, so a runner
    // that repeated its report would put more than one entry in the list.
    const auto soonAfter = testing::AllOf(testing::Gt(spoiled), testing::Le(spoiled + 60));
    EXPECT_THAT(match.home.desyncs, ElementsAre(soonAfter));
    EXPECT_THAT(match.away.desyncs, ElementsAre(soonAfter));
}

TEST(NetworkRunner, FailsRatherThanFreezes) {
    const struct {
        std::function<void(Match&)> spoil;
        const char* reason;
    } cases[] = {
        {[](Match& match) { match.awaySpeed = 0; }, "did not load"},
        {[](Match& match) {
             // Longer than the one byte that Seat gives, which is enough for home to refuse it.
             match.away.record = {1, 2, 3};
         },
         "record is malformed"},
        {[](Match& match) {
             // Sends a ready packet as slot 0 before either player has advanced. The next line
             // moves the network by a whole second, far beyond the link's delay, so it arrives
             // first.
             match.network.Connect(0)->Send(Encode<RunnerPacket>(ReadyPacket{Encode(TallyGame::Config{-1}), {1}}));
             match.network.Advance(1);
         },
         "below zero"},
        {[](Match& match) {
             match.Run(1);
             match.network.SetCut(0, true);
         },
         "no input"},
    };
    for (const auto& [spoil, reason] : cases) {
        Match match(kOrdinary);
        spoil(match);
        // One second more than the runner's patience, so by then it must have given up with a
        // reason.
        match.Run(NetworkRunner<TallyGame>::kPatienceSeconds + 1);
        EXPECT_THAT(match.home.failure, HasSubstr(reason));
    }
}

TEST(NetworkRunner, ARacingRivalCannotRushTheMatch) {
    Match match(kOrdinary);
    match.Run(1);
    match.awaySpeed = 10;
    match.Run(10);
    match.Settle();

    // Home's own presses measure the harm: had the fast clock dragged the match along, they would
    // have come too late for their ticks. A tenth may be lost.
    EXPECT_GE(match.home.runner->Verified().presses[0], match.home.pressesMade * 9 / 10);
}

TEST(NetworkRunner, MangledPacketsHarmNeitherTheSequencerNorTheOtherPlayer) {
    for (int seed = 1; seed <= 30; ++seed) {
        Match match({}, seed);
        Random random(seed);
        const auto mangle = [&](Bytes& packet) {
            if (random.Integer(0, 2)) packet = Mangle(packet, random);
        };
        // Every third seed garbles the start as well. Such a match may never begin, so there the
        // test asks only that both runners get through it.
        const bool fromTheStart = seed % 3 == 0;
        if (!fromTheStart) match.Run(1);
        match.awayLink->outgoing = mangle;
        // Even seeds garble what away receives too, while odd ones spoil only what it sends.
        if (seed % 2 == 0) match.awayLink->incoming = mangle;
        match.Run(10);
        if (!fromTheStart) {
            // Eleven seconds have been played, and home must have verified more than nine of them,
            // or 540 ticks, in spite of the garbled packets.
            EXPECT_GT(match.home.runner->Verified().tick, 9 * 60) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace vandoria::lockstep

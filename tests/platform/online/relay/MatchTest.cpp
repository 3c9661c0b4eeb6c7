#include "platform/online/relay/RelayFixture.h"
#include "platform/online/relay/client/RelayTransport.h"
#include "simulation/match/Outcome.h"
#include "simulation/practice/PracticePeer.h"
#include "support/ServerProcess.h"
#include "support/TallyGame.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"
#include "support/TestServices.h"

namespace vandoria::online {
namespace {

using lockstep::TallyGame;
using lockstep::TallyPlayer;

/// Faster than real time, but a runner that waits for the other does not grow old.
double HastyStep(const auto& runner, int ticks) {
    const bool isFree = runner.Predicted().tick - runner.Verified().tick < lockstep::kPredictionWindow;
    return runner.HasStarted() && isFree ? ticks / 60.0 : 0.001;
}

/// On the relay's first thread, or on another while a room takes every place of the first.
class RelayedMatch : public RelayFixture, public testing::WithParamInterface<bool> {
protected:
    static constexpr server::RelayLimits kElsewhere = {
        .threads = 3, .placesPerThread = 2, .connectionsPerAddress = 256, .bytesPerSecond = 1 << 24};

    RelayedMatch() : RelayFixture(GetParam() ? kElsewhere : kHasty) {}

    void SetUp() override {
        if (GetParam()) Seek("cy");
        ann.CreateRoom({.name = "ann-rematch", .playerTtlMilliseconds = 60'000});
        Settle(ann);
        bob.JoinRoom("ann-rematch");
        ASSERT_TRUE(RunUntil([&] { return ann.OtherPlayer() && bob.OtherPlayer(); }));
        Seat(home, ann, 11);
        Seat(away, bob, 12);
        ASSERT_TRUE(PlayUntil([&] { return away.runner->Verified().tick > 200; }));
    }

    static void Seat(TallyPlayer& player, RelayClient& client, std::uint8_t mark) {
        player.record = {mark};
        player.runner =
            MakeRelayRunner<TallyGame>(client, {mark}, player.Callbacks(), {.onDesync = player.Network().onDesync});
    }

    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            for (TallyPlayer* player : {&home, &away}) player->Advance(HastyStep(*player->runner, 1));
            return done();
        });
    }

    Witness& ann = Connect("ann");
    Witness& bob = Connect("bob");
    TallyPlayer home;
    TallyPlayer away;
};

TEST_P(RelayedMatch, ADropAndRejoinKeepsTheMatch) {
    ann.Disconnect(DisconnectCause::ServerTimeout);
    ASSERT_TRUE(PlayUntil([&] { return ann.CanRejoin() && away.runner->Verified().tick > 800; }));
    EXPECT_FALSE(away.runner->Verified().held[0]);
    const int pressesBefore = away.runner->Verified().presses[0];

    ann.ReconnectAndRejoin();
    ASSERT_TRUE(PlayUntil([&] { return away.runner->Verified().presses[0] > pressesBefore + 10; }));
    ASSERT_TRUE(PlayUntil([&] { return home.AgreesWith(away, 1000); }));
    EXPECT_EQ(away.runner->Verified().seed, 11);
    EXPECT_THAT(home.runner->Verified().record, testing::ElementsAre(11, 12));
    EXPECT_THAT(home.desyncs, testing::IsEmpty());
}

TEST_P(RelayedMatch, GoesOnWithoutAnOpponentWhoVanishes) {
    away.hands = TallyPlayer::Hands::Holding;
    ASSERT_TRUE(PlayUntil([&] { return home.runner->Verified().tick > 300; }));
    std::erase_if(clients, [&](const auto& client) { return client.get() == &bob; });

    EXPECT_TRUE(PlayUntil([&] { return home.runner->Verified().tick > 600 && !ann.OtherPlayer(); }));
    EXPECT_FALSE(home.runner->Verified().held[1]);
}

TEST_P(RelayedMatch, TheNextRematchMayTakeTheNameWhileAPlayerLingers) {
    ann.Disconnect();
    Settle(ann);
    Witness& again = Connect("ann");
    again.CreateRoom({.name = "ann-rematch"});
    Settle(again);
    EXPECT_THAT(again.diary, testing::ElementsAre("created", "joined"));
}

INSTANTIATE_TEST_SUITE_P(, RelayedMatch, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAnotherThread" : "OnTheFirstThread"; });

using RealServer = RelayFixture;

TEST_F(RealServer, TwoPlayersPlayAMatchToTheSameChecksumAndNoticeItsDeath) {
    const TemporaryFolder folder;
    ServerProcess server(folder.Path(), {"--relay-bytes-per-second", std::to_string(kHasty.bytesPerSecond)});
    const auto seek = [&](const std::string& device) -> Witness& {
        RelaySettings settings = TestPlayer(server.Origin(), device).RelayAccess();
        settings.timeout = std::chrono::seconds(3);
        return Seek(settings, Quick());
    };
    Witness& ann = seek("ann's phone");
    Witness& bob = seek("bob's phone");
    sim::PracticePeer home(1, 0, std::make_unique<RelayTransport>(ann));
    sim::PracticePeer away(2, 1, std::make_unique<RelayTransport>(bob));

    ASSERT_TRUE(RunUntil(
        [&] {
            for (sim::PracticePeer* peer : {&home, &away}) peer->Advance(HastyStep(peer->runner, 8));
            return home.IsOver() && away.IsOver();
        },
        10 * kLimit));
    // Steps of eight ticks may never verify the same tick on both sides; single ticks soon do.
    EXPECT_TRUE(RunUntil([&] {
        for (sim::PracticePeer* peer : {&home, &away}) peer->Advance(HastyStep(peer->runner, 1));
        return home.AgreesWith(away);
    }));
    EXPECT_EQ(away.runner.Verified().config.Seed, 1);

    server.Kill();
    ASSERT_TRUE(RunUntil([&] { return !ann.IsConnected(); }));
    EXPECT_EQ(ann.diary.back(), "ServerTimeout");
    ASSERT_TRUE(ann.ReconnectAndRejoin());
    Settle(ann);
    EXPECT_EQ(ann.diary.back(), "Unreachable");
}

TEST_F(RealServer, EachPlayerOfAMatchMayAskForTheRewardOfHisOwnResultOnceWhateverHisBattleLogs) {
    TestServices services;
    services.options.grants.believeClients = false;
    services.options.relay = kHasty;
    services.Start();
    TestPlayer annsPhone(services->Origin(), "ann's phone");
    TestPlayer bobsPhone(services->Origin(), "bob's phone");
    // Each opens a log of a bot match too, which would pay a victory for the time of the match.
    for (TestPlayer* player : {&annsPhone, &bobsPhone}) {
        const BattleRecord botMatch{.match_stadium = "CityStadium_Game"};
        ASSERT_TRUE(player->Function<BattleLogCloudReponse>("BattleLog", botMatch).success);
    }
    // The relay dates the match back by the real time that it took, which this clock need not have run.
    services.clock.Advance(std::chrono::seconds(100));
    Witness& ann = Seek(annsPhone.RelayAccess(), Quick());
    Witness& bob = Seek(bobsPhone.RelayAccess(), Quick());
    sim::PracticePeer home(1, 0, std::make_unique<RelayTransport>(ann));
    sim::PracticePeer away(1, 1, std::make_unique<RelayTransport>(bob));
    ASSERT_TRUE(RunUntil(
        [&] {
            for (sim::PracticePeer* peer : {&home, &away}) peer->Advance(HastyStep(peer->runner, 8));
            return home.IsOver() && away.IsOver();
        },
        10 * kLimit));

    // The title data's rewards, for a victory, a draw and a defeat: gems, coins and prestige.
    constexpr std::array<std::array<int, 3>, 3> kRewards = {{{2, 40, 10}, {1, 25, 3}, {0, 15, 0}}};
    const auto ask = [](TestPlayer& player, const std::array<int, 3>& reward) {
        return std::vector<bool>{player.Try(&TestPlayer::Backend::AddCurrency, kGems, reward[0]).result.has_value(),
                                 player.Try(&TestPlayer::Backend::AddCurrency, kCoins, reward[1]).result.has_value(),
                                 player.Script("updateLeaderboards", ScoreArgument{reward[2]}).success};
    };
    services.clock.Advance(std::chrono::seconds(160));
    const sim::Frame& end = home.runner.Verified();
    for (const auto& [player, peer] : {std::pair{&annsPhone, &home}, std::pair{&bobsPhone, &away}}) {
        const sim::PlayerRef side = sim::PlayerRef::FromIndex(peer->runner.LocalPlayer());
        const auto outcome = static_cast<std::size_t>(sim::OutcomeOf(end, side));
        SCOPED_TRACE(testing::Message() << end.SideOf(side).Score << " for, outcome " << outcome);
        if (outcome != 0) {
            EXPECT_THAT(ask(*player, kRewards[0]), testing::Each(false)) << "a victory's";
        }
        EXPECT_THAT(ask(*player, kRewards[outcome]), testing::Each(true));
        EXPECT_FALSE(player->Try(&TestPlayer::Backend::AddCurrency, kCoins, kRewards[outcome][1]).result)
            << "a second time";
    }
}

TEST_F(RealServer, AStrangersMatchThatAPlayerNeverPlayedLeavesHisBotMatchItsReward) {
    TestServices services;
    services.options.grants.believeClients = false;
    services.Start();
    TestPlayer bobsPhone(services->Origin(), "bob's phone");
    Witness& mallory = Seek(TestPlayer(services->Origin(), "mallory's phone").RelayAccess(), Quick());
    Witness& bob = Seek(bobsPhone.RelayAccess(), Quick());
    ASSERT_TRUE(bob.OtherPlayer());
    // The master's configuration no runner can play; so bob's refuses the opening and sends no input.
    mallory.SendMatchPacket(lockstep::Encode<lockstep::RunnerPacket>(lockstep::ReadyPacket{{0xFF, 0xFF}, {}}));
    sim::PracticePeer away(1, 1, std::make_unique<RelayTransport>(bob));
    lockstep::InputPacket inputs{.firstTick = 1};
    std::ignore = RunUntil(
        [&] {
            away.Advance(1 / 60.0);
            inputs.run.inputs.emplace_back();
            mallory.SendMatchPacket(lockstep::Encode<lockstep::RunnerPacket>(inputs));
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return false;
        },
        std::chrono::seconds(2));
    ASSERT_FALSE(away.runner.HasStarted());

    const BattleRecord botMatch{.match_stadium = "CityStadium_Game"};
    ASSERT_TRUE(bobsPhone.Function<BattleLogCloudReponse>("BattleLog", botMatch).success);
    services.clock.Advance(std::chrono::seconds(160));
    EXPECT_TRUE(bobsPhone.Try(&TestPlayer::Backend::AddCurrency, kGems, 2).result);
}

}  // namespace
}  // namespace vandoria::online

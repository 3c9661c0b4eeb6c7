/*
 * Plays a tally game between two relay clients in one room and checks that it survives a
 * disconnect, a vanished opponent and a second use of the room's name. SetUp seats both players
 * and plays until away has verified more than 200 ticks, so each test starts in the middle of a
 * running match. PlayUntil drives both runners by hand, and the tests read the verified state to
 * see what the two sides agreed on.
 */
#include "platform/online/relay/client/RelayTransport.h"
#include "server/relay/RelayFixture.h"
#include "support/TallyGame.h"

namespace vandoria::online {
namespace {

using lockstep::TallyGame;
using lockstep::TallyPlayer;

class RelayedMatch : public RelayFixture {
protected:
    void SetUp() override {
        ann.CreateRoom({.name = "ann-rematch", .playerTtlMilliseconds = 60'000});
        Settle(ann);
        bob.JoinRoom("ann-rematch");
        // Both clients must see each other before the runners are made on top of them.
        ASSERT_TRUE(RunUntil([&] { return ann.OtherPlayer() && bob.OtherPlayer(); }));
        Seat(home, ann, 11);
        Seat(away, bob, 12);
        ASSERT_TRUE(PlayUntil([&] { return away.runner->Verified().tick > 200; }));
    }

    static void Seat(TallyPlayer& player, RelayClient& client, std::uint8_t mark) {
        player.record = {mark};
        player.runner = MakeRelayRunner<TallyGame>(client, {mark}, player.Callbacks(), {.onDesync = player.Network().onDesync});
    }

    /// Faster than real time, but a runner that waits for the other does not grow old.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            for (TallyPlayer* player : {&home, &away}) {
                const auto& runner = *player->runner;
                // A runner with room left in its prediction window gets a full 1/60 s per round.
                // One that has used it up, or has not started, gets 1 ms, so its clock barely
                // moves while it waits.
                const bool isFree = runner.Predicted().tick - runner.Verified().tick < lockstep::kPredictionWindow;
                player->Advance(runner.HasStarted() && isFree ? 1.0 / 60 : 0.001);
            }
            return done();
        });
    }

    Witness& ann = Connect("ann");
    Witness& bob = Connect("bob");
    TallyPlayer home;
    TallyPlayer away;
};

TEST_F(RelayedMatch, ADropAndRejoinKeepsTheMatch) {
    ann.Disconnect(DisconnectCause::ServerTimeout);
    // The drop has to last until away has verified 800 ticks alone, and by then the absent
    // player's button must read as released.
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

TEST_F(RelayedMatch, GoesOnWithoutAnOpponentWhoVanishes) {
    // With the button held down, a runner that merely repeated the last input would leave held[1]
    // true at the end.
    away.hands = TallyPlayer::Hands::Holding;
    ASSERT_TRUE(PlayUntil([&] { return home.runner->Verified().tick > 300; }));
    clients.pop_back();

    EXPECT_TRUE(PlayUntil([&] { return home.runner->Verified().tick > 600 && !ann.OtherPlayer(); }));
    EXPECT_FALSE(home.runner->Verified().held[1]);
}

TEST_F(RelayedMatch, TheNextRematchMayTakeTheNameWhileAPlayerLingers) {
    ann.Disconnect();
    Settle(ann);
    Witness& again = Connect("ann");
    again.CreateRoom({.name = "ann-rematch"});
    Settle(again);
    EXPECT_THAT(again.diary, testing::ElementsAre("created", "joined"));
}

}  // namespace
}  // namespace vandoria::online

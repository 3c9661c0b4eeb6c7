/*
 * Checks that configurations and player records come through serialization intact, that a record
 * with false sizes is refused, and how directions are packed into a byte.
 */
#include <gtest/gtest.h>

#include "simulation/practice/PracticeMatch.h"

namespace vandoria::sim {
namespace {

TEST(Records, SurviveTheWire) {
    RuntimeConfig config = PracticeMatch::Config(-7);
    const lockstep::Bytes plain = RuntimeConfig::ToByteArray(config);
    // Pins the encoded size, so a field added or widened shows up here.
    EXPECT_EQ(plain.size(), 221u);
    EXPECT_EQ(RuntimeConfig::FromByteArray(plain), config);

    config.mstate = MatchState::Starting;
    const RuntimeConfig received = RuntimeConfig::FromByteArray(RuntimeConfig::ToByteArray(config)).value();
    EXPECT_EQ(received.matchstate, 1);
    // After this trip the state is read from matchstate as a number. What counts is that both
    // configurations start the same match, which the checksums confirm.
    EXPECT_EQ(lockstep::Checksum(PracticeMatch(received).frame), lockstep::Checksum(PracticeMatch(config).frame));

    // A missing name and an empty one must stay distinct, and "Zoë" takes more bytes than it has
    // letters.
    for (const std::optional<std::string>& name : std::vector<std::optional<std::string>>{std::nullopt, "", "Zoë"}) {
        RuntimePlayer player = PracticeMatch::Player();
        player.nickname = name;
        PracticeMatch match(config);
        ASSERT_TRUE(Soccer::SetPlayerData(match.frame, 0, RuntimePlayer::ToByteArray(player), match.events));
        EXPECT_EQ(match.frame.GetPlayerData(0), player);
    }
}

TEST(Records, ARecordThatLiesAboutItsSizesHasNotArrived) {
    // Writes a record by hand, so that the claimed lengths can differ from what follows. No name
    // bytes are ever sent, which makes any nameLength above 0 false.
    const auto arrives = [](std::uint16_t nameLength, std::uint32_t claimedStats, int statsSent) {
        auto stream = lockstep::BitStream::Writer(1024);
        bool no = false;
        std::int32_t stat = 50;
        stream.SerializeAll(no, nameLength);
        for (int role = 0; role < kTeamSize; ++role) {
            stream.Serialize(claimedStats);
            for (int i = 0; i < statsSent; ++i) stream.Serialize(stat);
        }
        stream.Serialize(no);
        EventList events;
        Frame frame = Soccer::Start(PracticeMatch::Config(), 1, events);
        Soccer::SetPlayerData(frame, 0, stream.Written(), events);
        return frame.GetPlayerData(0).has_value();
    };
    EXPECT_TRUE(arrives(0, 5, 5));
    // Six stats per footballer are accepted and four are not. The huge counts must be refused
    // rather than read past the data.
    EXPECT_TRUE(arrives(0, 6, 6));
    EXPECT_FALSE(arrives(0, 4, 4));
    EXPECT_FALSE(arrives(0, UINT32_MAX, 5));
    EXPECT_FALSE(arrives(UINT16_MAX, 5, 5));
}

TEST(Input, EncodesDirectionsInStepsOfTwoDegrees) {
    // The code is the angle halved, rounded down, plus 1: 11 gives 5 + 1 = 6, and -11 counts as
    // 349, giving 174 + 1 = 175.
    for (const auto& [degrees, code] : {std::pair{0, 1}, {11, 6}, {101, 51}, {-11, 175}}) {
        const Vector2 direction = Vector2{0, 1}.Rotated(lockstep::kDegreesToRadians * degrees);
        Input input;
        input.SetDirection(direction);
        EXPECT_EQ(input.EncodedDirection, code);
        EXPECT_LT(Abs(SignedAngle(input.Direction(), direction)), 2);
    }
}

}  // namespace
}  // namespace vandoria::sim

/*
 * Checks the geometry that moves a rectangle clear of others: a table of wished areas with the
 * shortest move expected for each, then overlap tests between a turned square and upright areas.
 * Areas are given by their lowest and highest corners, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/Clearance.h"

namespace vandoria {
namespace {

constexpr Area kRoom{{0, 0}, {100, 100}};

// `move` is empty where no place in the room is free, which differs from a zero move for an area
// that is already clear.
struct Case {
    const char* what;
    Area wished;
    std::vector<Area> obstacles;
    std::optional<Vec2> move;
};

TEST(ClearanceTest, TheShortestMoveTakesAnAreaOffEveryObstacleAndStaysInTheRoom) {
    const Area box{{10, 10}, {30, 20}};
    // The box is 20 by 10. In the second case it reaches 5 into the obstacle from the left, so 5
    // to the left beats 30 to the right. A gap from 18 to 26 is too low for it, while one from 18
    // to 28 fits exactly: touching edges don't count as overlap.
    const Case cases[] = {
        {"clear already", box, {{{50, 50}, {60, 60}}}, Vec2(0)},
        {"sideways off the nearer edge", box, {{{25, 0}, {40, 40}}}, Vec2(-5, 0)},
        {"up, where the room stops it going left", box, {{{0, 0}, {40, 15}}}, Vec2(0, 5)},
        {"nowhere when the gap is too narrow", box, {{{0, 0}, {100, 18}}, {{0, 26}, {100, 100}}}, std::nullopt},
        {"into the gap that fits", box, {{{0, 0}, {100, 18}}, {{0, 28}, {100, 100}}}, Vec2(0, 8)},
        {"back inside the room", Area{{-5, 90}, {15, 105}}, {}, Vec2(5, -5)},
        {"nowhere when the room is full", box, {kRoom}, std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<Vec2> move = ClearingMove(each.wished, each.obstacles, kRoom);
        // Stops at a mismatch, so that the expected move below is read only when there is one.
        ASSERT_EQ(move.has_value(), each.move.has_value()) << each.what;
        if (move) {
            EXPECT_LT(glm::distance(*move, *each.move), 0.01f) << each.what;
        }
    }
}

TEST(ClearanceTest, ATurnedRectangleMissesWhatOnlyItsBoundsWouldTouch) {
    // A square on its corner, whose bounds are 0 to 20 both ways.
    const std::array<Vec2, 4> diamond{Vec2(10, 0), Vec2(0, 10), Vec2(10, 20), Vec2(20, 10)};
    // The square holds the points whose distances from (10, 10) in x and y add up to at most 10.
    // The nearest corner here, (4, 4), gives 6 + 6 = 12 and so lies outside, though within the
    // bounds.
    EXPECT_FALSE(Overlaps(diamond, Area{{0, 0}, {4, 4}}));
    EXPECT_FALSE(Overlaps(diamond, Area{{16, 16}, {30, 30}}));
    EXPECT_TRUE(Overlaps(diamond, Area{{4, 4}, {8, 8}}));
    EXPECT_TRUE(Overlaps(diamond, Area{{9, 19}, {11, 30}}));
    EXPECT_FALSE(Overlaps(diamond, Area{{21, 0}, {30, 30}}));
}

}  // namespace
}  // namespace vandoria

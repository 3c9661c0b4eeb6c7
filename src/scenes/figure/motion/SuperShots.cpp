/*
 * Choreographs the super shots as key frames for the body and, on the same clock, for the ball. In
 * each of them the ball has a key at the strike time and its last one, at the goal, exactly when
 * the shot ends. Body turns are plain degrees that get interpolated, so they count on past 360
 * instead of wrapping; going back to 0 would visibly unwind the spin. Keys moved without a place
 * put him back on the ground at the origin.
 */
#include "scenes/figure/motion/SuperShots.h"

namespace vandoria::figure {
namespace {

using enum Ease;

// Both are measured from the figure, with the goal 30 units ahead along +Z.
constexpr Vec3 kBallAtFeet{0.1f, 0.2f, 0.6f};
constexpr Vec3 kFarGoal{0, 1.2f, 30};

const Stance kFlick{.body{-8, 0, 0},
                    .head{-22, 0, 0},
                    .rightArm{-20, 50, 20, 0},
                    .leftArm{20, 55, 20, 0},
                    .rightLeg{70, 2, 25, -20},
                    .leftLeg{0, 4, 12, 0}};
const Stance kRocket{.head{-25, 0, 0},
                     .rightArm{10, 145, 0, 0},
                     .leftArm{-15, 14, 10, 0},
                     .rightLeg{-4, 0, 4, 50},
                     .leftLeg{55, 0, 105, 40}};

// He flicks the ball up, turns his back on the goal and strikes it in a backward somersault. The
// pitch runs on through -270 in the tuck to -360 at the landing, which is upright again. Just
// before the strike the scissors are mirrored, so the left leg goes up first and the right one
// then swings through.
SuperShot Overhead() {
    constexpr float kStrike = 2.3f;
    return {3.2f,
            kStrike,
            Through({{0, {}},
                     {0.25f, kWindUp},
                     {0.42f, kFlick, OutCubic},
                     {0.8f, Moved(kFlex, {0, 180, 0})},
                     {1.1f, Moved(kCrouch, {0, 180, 0})},
                     {1.5f, Moved(kRocket, {-35, 180, 0}, {0, 1.9f, 0}), OutQuad},
                     {2.18f, Moved(Mirrored(kScissors), {20, 180, 0}, {0, 2.3f, 0.1f}), OutQuad},
                     {kStrike, Moved(kScissors, {0, 180, 0}, {0, 2.3f, 0.1f}), InCubic},
                     {2.45f, Moved(kScissors, {-30, 180, 0}, {0, 2.25f, 0.1f}), OutQuad},
                     {2.68f, Moved(kTuck, {-270, 180, 0}, {0, 1.6f, 0}), InQuad},
                     {2.85f, Moved(kLanding, {-360, 180, 0}), Linear}}),
            {{0.33f, kBallAtFeet},
             {1.4f, {0, 4.2f, 0.5f}, OutQuad},
             {kStrike, {-0.1f, 2.95f, 0.45f}},
             {3.2f, kFarGoal, Linear}}};
}

SuperShot Whirlwind() {
    constexpr float kStrike = 2.8f;
    // Five whole turns, so that he meets the ball at the plain angle of `kVolley`. The crouch
    // first coils 70 degrees the other way, and after the strike he spins on to -2160, a sixth
    // whole turn, to land facing the goal.
    constexpr float kSpun = -5 * 360;
    return {3.667f,
            kStrike,
            Through({{0, {}},
                     {0.3f, kFlick, OutCubic},
                     {0.7f, Moved(kCrouch, {0, 70, 0})},
                     {1.5f, Moved(kStar, {0, -720, 0}, {0, 1.1f, 0}), InQuad},
                     {2.2f, Moved(kRocket, {0, kSpun + 120, 0}, {0, 2.2f, 0}), Linear},
                     {2.68f, Moved(kWindUp, {0, kSpun + 45, 30}, {0, 2.4f, 0}), OutCubic},
                     {kStrike, Moved(kVolley, {0, kSpun, 0}, {0, 2.4f, 0}), InCubic},
                     {3.05f, Moved(kVolley, {0, kSpun - 130, 0}, {0, 2.2f, 0}), OutQuad},
                     {3.35f, Moved(kLanding, {0, kSpun - 360, 0}), InQuad}}),
            {{0.15f, kBallAtFeet},
             {0.8f, {0, 1, 1.1f}, OutQuad},
             {2.3f, {0, 2.9f, 0.9f}},
             {kStrike, {0.05f, 2.55f, 0.7f}},
             {3.667f, kFarGoal, Linear}}};
}

SuperShot Meteor() {
    constexpr float kStrike = 2.5f;
    // Both legs are set alike, so the two feet arrive together.
    const Stance dropKick{.body{-55, 0, 0},
                          .spine{25, 0, 0},
                          .head{25, 0, 0},
                          .rightArm{-20, 100, 10, 0},
                          .leftArm{-20, 100, 10, 0},
                          .rightLeg{25, 2, 0, -10},
                          .leftLeg{25, 2, 0, -10}};
    // Two forward somersaults lie between the jump and the strike. The tuck reaches 680 degrees,
    // then the base goes to 720 while `dropKick` brings its own -55, so he meets the ball at 665
    // and leans back from upright. The landing at 720 is upright.
    return {3.333f,
            kStrike,
            Through({{0, {}},
                     {0.22f, kWindUp},
                     {0.36f, Moved(kFollowThrough, {-12, 0, 0}, {0, 0.8f, 0}), OutCubic},
                     {0.7f, kLanding},
                     {0.95f, kCrouch},
                     {1.35f, Moved(kRocket, {0, 0, 0}, {0, 3.2f, 0}), OutCubic},
                     {1.5f, Moved(kTuck, {90, 0, 0}, {0, 3.5f, 0}), InQuad},
                     {2.38f, Moved(kTuck, {680, 0, 0}, {0, 3.7f, -0.2f}), OutQuad},
                     {kStrike, Moved(dropKick, {720, 0, 0}, {0, 3.5f, 0.1f}), InCubic},
                     {2.72f, Moved(dropKick, {712, 0, 0}, {0, 3.4f, 0.1f})},
                     {3, Moved(kLanding, {720, 0, 0}), InQuad}}),
            {{0.28f, kBallAtFeet},
             {1.4f, {0, 5.5f, 0.9f}, OutCubic},
             {kStrike, {0, 3.4f, 0.85f}, InQuad},
             {3.333f, kFarGoal, Linear}}};
}

SuperShot Cannon() {
    constexpr float kStrike = 2.1f;
    const Stance drawn{.body{48, 30, 10},
                       .spine{-30, -40, 0},
                       .head{-5, 10, 0},
                       .rightArm{-60, 70, 20, 0},
                       .leftArm{40, 115, 15, 0},
                       .rightLeg{-85, 16, 70, 45},
                       .leftLeg{68, 0, 30, -10}};
    // A backward somersault takes him 1.4 units away from the ball, and the rest of the shot stays
    // around -360 so as not to undo it. The run-up then brings him from -1.4 to 0.1. The strike at
    // 2.1 s lies midway between the keys at 2.04 and 2.16 s, so the boot meets the ball in
    // mid-swing, not at the end of a pose.
    const Motion keys = Through({{0, {}},
                                 {0.15f, kCrouch},
                                 {0.35f, Moved(kTuck, {-180, 0, 0}, {0, 1.5f, -0.7f}), Linear},
                                 {0.55f, Moved(kCrouch, {-360, 0, 0}, {0, 0, -1.4f}), Linear},
                                 {0.75f, Moved(kFlex, {-360, 0, 0}, {0, 0, -1.4f}), OutBack},
                                 {1.1f, Moved(kFlex, {-366, 0, 0}, {0, 0, -1.4f})},
                                 {1.3f, Moved(Mirrored(kWindUp), {-350, 0, 0}, {0, 0.95f, -0.6f}), InQuad},
                                 {1.5f, Moved(kWindUp, {-360, 0, 0}, {0, 0, 0.1f}), Linear},
                                 {2.04f, Moved(drawn, {-360, 0, 0}, {0, 0, 0.1f}), OutCubic},
                                 {2.16f, Moved(kFollowThrough, {-372, 0, 0}, {0, 0.85f, 0.35f}), Linear},
                                 {2.45f, Moved(kFollowThrough, {-385, -30, 0}, {0, 1.15f, 0.5f}), OutQuad},
                                 {2.7f, Moved(kLanding, {-360, 0, 0}, {0, 0, 0.6f}), InQuad}});
    // Lays a shiver over the finished keys, from the flexing until the strike: 2 degrees of roll
    // to either side, about 11 times a second. Doing this with keys would take dozens of them.
    const Motion trembling = [keys](float seconds) {
        Stance stance = keys(seconds);
        if (seconds > 0.75f && seconds < kStrike) stance.spine.z += 2 * std::sin(seconds * 70);
        return stance;
    };
    // The ball is not flicked up in this shot, so its first key is the strike itself.
    return {2.9f, kStrike, trembling, {{kStrike, kBallAtFeet}, {2.9f, kFarGoal, Linear}}};
}

}  // namespace

const std::vector<SuperShot>& SuperShots() {
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // order is the numbering by "SuperType".
    static const std::vector<SuperShot> shots{Overhead(), Whirlwind(), Meteor(), Cannon()};
    return shots;
}

}  // namespace vandoria::figure

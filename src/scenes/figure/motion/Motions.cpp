/*
 * Describes how a figure moves, as stances computed from a phase and as motions blended through
 * timed stances. The loops, such as Idle and Run, take a phase in cycles and come out the same at
 * 0 and 1. The motions hand Through a list of keys whose times rise, each with the ease for the
 * way into it. Turns add up along a motion and are not wrapped, so a figure that has turned by 360
 * ends facing as it began without spinning back.
 */
#include "scenes/figure/motion/Motions.h"

namespace vandoria::figure {
namespace {

using enum Ease;

const Stance kFistPump{.spine{-6, -14, 8},
                       .head{-12, 0, -6},
                       .rightArm{20, 135, 15, 0},
                       .leftArm{-10, 40, 85, -80},
                       .rightLeg{-10, 6, 30, 30},
                       .leftLeg{65, 8, 95, 20}};

// The phase counts cycles, not radians: 0.25 gives 1 and 0.75 gives -1.
float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

Stance Hop(const Stance& stance, float height) {
    return Moved(stance, Vec3(0), kUp * height);
}

}  // namespace

Stance Idle(float phase, bool keeper) {
    // There are two bounces to a sway, a whole number, so the loop still closes at phase 1.
    const float bounce = Wave(2 * phase);
    const float sway = Wave(phase);
    // Ranges from 32 to 52 for a keeper and from 10 to 30 for the others.
    const float bend = (keeper ? 42 : 20) + 10 * bounce;
    const Vec4 arm = keeper ? Vec4(18, 42, 55 + 6 * bounce, 15) : Vec4(-6, 24 + 3 * bounce, 42 + 8 * bounce, -15);
    const Vec4 leg{bend / 2, keeper ? 16 : 10, bend, -bend / 2};
    return {{0, 3 * sway, 0}, {bend / 5, 4 * sway, 2 * sway}, {-bend / 4, -8 * sway, -3 * sway}, arm, arm, leg, leg};
}

Stance Run(float phase, float effort, float heading) {
    // The heading is the direction of travel measured from the one faced. At 180, ahead is -1 and
    // the strides run in reverse; at 90 it is 0 and the sidestep takes over.
    const float ahead = std::cos(glm::radians(heading));
    const float aside = std::sin(glm::radians(heading));
    const float stride = Lerp(18.0f, 58.0f, effort);
    const auto leg = [&](float at, float outward) {
        // Only the upper half of the wave counts, so the leg folds for half the cycle. The lead of
        // 0.33 puts the deepest bend just before the swing passes zero on its way up.
        const float lift = std::max(Wave(at + 0.33f), 0.0f);
        // The sign of outward makes up for the half cycle between the legs. At heading 90 both get
        // a second angle of 18 + 22 * Wave(phase), so they open and close together.
        return Vec4(stride * (Wave(at) * ahead + 0.35f), 4 + std::abs(aside) * 14 + 22 * Wave(at) * aside * outward,
                    14 + 1.6f * stride * lift, -14 * Wave(at) * ahead);
    };
    const auto arm = [&](float at) {
        // The minus sign swings each arm against the leg on its own side.
        return Vec4(-1.1f * stride * Wave(at) * ahead, 22 + 22 * std::abs(aside), 45 + 40 * effort, -10);
    };
    // The body takes -0.5 of the twist, the spine 1.5 and the head -1. These add up to zero, so
    // the face stays steady while the shoulders turn.
    const float twist = 14 * effort * Wave(phase) * ahead;
    // The height follows the size of the wave without its sign, so it peaks twice a cycle, once
    // for each step.
    return {.body{14 * effort * ahead, 20 * aside * ahead - twist / 2, -9 * aside},
            .spine{6 * effort, 1.5f * twist, 0},
            .head{-15 * effort + 3 * Wave(2 * phase), -twist, 5 * aside},
            .rightArm = arm(phase),
            .leftArm = arm(phase + 0.5f),
            .rightLeg = leg(phase, 1),
            .leftLeg = leg(phase + 0.5f, -1),
            .place = kUp * (0.53f + 0.11f * effort * std::abs(Wave(phase)))};
}

Stance Dizzy(float phase) {
    // The quarter cycle between the two axes makes the lean go round in a circle.
    const Vec3 reel{Wave(phase), 0, Wave(phase + 0.25f)};
    // Only the legs and the height of this slow run are kept, as the rest is replaced below. It
    // goes through two cycles for each reel.
    Stance stance = Run(2 * phase, 0.15f, 0);
    stance.body = reel * 9.0f;
    stance.spine = reel * 12.0f;
    // The head trails the body by 0.15 of a cycle on both axes.
    stance.head = Vec3(Wave(phase - 0.15f), 0, Wave(phase + 0.1f)) * 18.0f;
    stance.rightArm = {10, 45 + 30 * reel.z, 15, 0};
    stance.leftArm = {10, 45 - 30 * reel.z, 15, 0};
    return stance;
}

Stance Sulk(float phase) {
    const Vec4 arm{24, 6, 4, 0};
    // Limits the scuffing to the first half of the cycle. There Wave(2 * phase) swings the right
    // leg out until 0.25 and back past its resting angle of 8 until 0.5; then it stays at rest.
    const float scuff = std::max(Wave(phase), 0.0f);
    return {.spine{20 + 3 * Wave(phase), 0, 0},
            .head{18, 22 * Wave(2 * phase), 0},
            .rightArm = arm,
            .leftArm = arm,
            .rightLeg{8 + 22 * scuff * Wave(2 * phase), 3, 14 + 22 * scuff, 0},
            .leftLeg{8, 3, 14, -6}};
}

Stance HoldBall() {
    // Sets the arms alone and leaves the rest at a stance's defaults.
    return {.rightArm{42, 10, 48, -20}, .leftArm{42, 10, 48, -20}};
}

Motion Kick() {
    // Leaves the ground for the kick and comes down in the same stance. kKickTime ends all four
    // kicks, so it has to stay above 0.34, the latest key before it.
    return Through(
        {{0.04f, kWindUp}, {0.16f, Hop(kFollowThrough, 0.66f), OutCubic}, {0.28f, kFollowThrough}, {kKickTime, {}}});
}

Motion SpinningKick() {
    // The yaw runs on through -170 to -360, and the linear eases keep the spin from stalling at
    // the key between.
    return Through({{0.04f, kWindUp},
                    {0.14f, Hop(kFollowThrough, 0.8f), OutCubic},
                    {0.3f, Moved(kVolley, {0, -170, -25}, {0, 0.95f, 0}), Linear},
                    {kKickTime, Moved(kCrouch, {0, -360, 0}), Linear}});
}

Motion Volley() {
    return Through({{0.03f, Moved(kWindUp, {0, 20, 25}, {0, 0.7f, 0})},
                    {0.16f, Hop(kVolley, 1), OutCubic},
                    {0.28f, Moved(kVolley, {0, -25, 0}, {0, 0.95f, 0})},
                    {kKickTime, kCrouch, InQuad}});
}

Motion OverheadKick() {
    // The pitch runs on from -40 through -260 to -360, which brings the figure round to land
    // upright in a crouch.
    return Through({{0, Moved(kTuck, {-40, 0, 0}, {0, 0.9f, 0})},
                    {0.14f, Hop(kScissors, 1.35f), OutQuad},
                    {0.34f, Moved(kTuck, {-260, 0, 0}, {0, 1.25f, 0}), InQuad},
                    {kKickTime, Moved(kCrouch, {-360, 0, 0}), Linear}});
}

Motion Slide() {
    const Stance sliding{.body{-62, 0, 14},
                         .spine{22, 0, 0},
                         .head{26, 0, -8},
                         .rightArm{30, 110, 25, 0},
                         .leftArm{-45, 45, 10, 0},
                         .rightLeg{30, 2, 0, 10},
                         .leftLeg{42, 25, 85, 20},
                         .place{0, 0, 0.2f}};
    // The second key drifts 0.3 further along Z, to 0.5 in all, before the figure gets up.
    return Through(
        {{0.05f, sliding}, {0.42f, Moved(sliding, {-6, 0, 4}, {0, 0, 0.3f})}, {0.58f, kCrouch}, {kSlideTime, {}}});
}

Motion Fall() {
    const Stance sprawl{.body{84, 0, 0},
                        .spine{-14, 0, 0},
                        .head{-38, 0, 0},
                        .rightArm{0, 120, 10, 0},
                        .leftArm{0, 120, 10, 0},
                        .rightLeg{-8, 16, 75, 30},
                        .leftLeg{-4, 16, 30, 30}};
    // The sprawl is itself pitched by 84, so at the impact the pitch is 360 + 84 = 444, a full
    // somersault and then flat out. After that comes a bounce of 0.5, and the mirrored sprawl
    // rolls the figure over before it rises. kFallImpact has to lie between 0.24 and 0.64.
    return Through({{0, Moved(kStar, {30, 0, 0}, {0, 0.7f, 0})},
                    {0.24f, Moved(kStar, {230, 0, 0}, {0, 1.45f, 0}), OutQuad},
                    {kFallImpact, Moved(sprawl, {360, 0, 0}), InQuad},
                    {0.64f, Moved(sprawl, {376, 0, 8}, {0, 0.5f, 0}), OutQuad},
                    {0.8f, Moved(sprawl, {360, 0, 0}), InQuad},
                    {1.25f, Moved(Mirrored(sprawl), {360, 14, 0})},
                    {1.55f, Moved(kLanding, {370, 0, 0})},
                    {kFallTime, Moved({}, {360, 0, 0})}});
}

Motion DiveRight() {
    const Stance flying{.body{0, 0, -72},
                        .spine{0, 0, -8},
                        .head{0, 0, 16},
                        .rightArm{28, 142, 5, 0},
                        .leftArm{28, 150, 10, 0},
                        .rightLeg{0, 0, 12, 35},
                        .leftLeg{18, 20, 50, 35}};
    // The roll adds to that of the stance: at the landing it is -72 - 14 = -86, all but level. The
    // last key is the keeper's idle at phase 0, so that loop can follow without a jump.
    return Through({{0, kCrouch},
                    {0.22f, Moved(flying, {0, 0, 0}, {0.35f, 0.95f, 0}), OutQuad},
                    {0.52f, Moved(flying, {0, 0, -14}, {0.55f, 0, 0}), InQuad},
                    {0.7f, Moved(flying, {0, 0, -10}, {0.6f, 0, 0})},
                    {0.92f, Moved(kCrouch, {0, 0, -10}, {0.2f, 0, 0})},
                    {kDiveTime, Idle(0, true)}});
}

Motion DiveHigh() {
    // OutQuad slows the rise toward the top and InQuad speeds up the drop, as in a real leap.
    return Through(
        {{0, kCrouch}, {0.25f, Hop(kStar, 1.2f), OutQuad}, {0.6f, kCrouch, InQuad}, {kDiveTime, Idle(0, true)}});
}

Motion Victory() {
    // Once the somersault is done, each later key keeps the pitch of -360, down to the last. Going
    // back to 0 would turn the figure all the way over again.
    return Through({{0, {}},
                    {0.18f, kCrouch},
                    {0.45f, Hop(kStar, 0.92f), OutQuad},
                    {0.75f, kCrouch, InQuad},
                    {1.05f, Moved(kTuck, {-180, 0, 0}, {0, 1.4f, 0}), Linear},
                    {1.35f, Moved(kCrouch, {-360, 0, 0}), Linear},
                    {1.6f, Moved(kFistPump, {-360, 0, 0}, {0, 0.88f, 0}), OutQuad},
                    {1.85f, Moved(kFlex, {-360, 0, 0}), InQuad},
                    {2.1f, Moved(Mirrored(kFistPump), {-360, 0, 0}, {0, 0.88f, 0}), OutQuad},
                    {kVictoryTime, Moved({}, {-360, 0, 0}), OutBounce}});
}

Motion Cheer(int kind) {
    if (kind == 0) {
        return Through({{0, {}},
                        {0.2f, kCrouch},
                        {0.5f, Hop(kFistPump, 0.9f), OutQuad},
                        {0.85f, kCrouch, InQuad},
                        {kCheerTime, {}}});
    }
    if (kind == 1) {
        return Through({{0, {}},
                        {0.3f, Moved(kFlex, {0, 25, 0}), OutBack},
                        {0.65f, Moved(kFlex, {0, -25, 0})},
                        {1, kFlex},
                        {kCheerTime, {}}});
    }
    // Any kind other than 0 and 1 ends up here, in a leap with a full turn.
    return Through({{0, {}},
                    {0.2f, kCrouch},
                    {0.55f, Moved(kStar, {0, 200, 0}, {0, 0.9f, 0}), Linear},
                    {0.9f, Moved(kCrouch, {0, 360, 0}), Linear},
                    {kCheerTime, Moved({}, {0, 360, 0})}});
}

Motion PowerUp() {
    // The same stance at 0.85 and 1.15 holds the pose between them. kCheerTime is shared with
    // Cheer and has to stay above 1.15.
    return Through({{0, {}},
                    {0.3f, kCrouch},
                    {0.55f, Hop(kStar, 0.9f), OutBack},
                    {0.85f, kFlex, InQuad},
                    {1.15f, kFlex},
                    {kCheerTime, {}}});
}

}  // namespace vandoria::figure

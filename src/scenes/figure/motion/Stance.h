#pragma once

#include "platform/engine/animation/Clip.h"

namespace vandoria::figure {

/// How the footballer holds himself at one moment, in degrees.
struct Stance {
    /// Pitch forward, yaw to the right and roll to the left: of the whole body, the upper body and the head.
    Vec3 body{0};
    Vec3 spine{0};
    Vec3 head{0};
    /// Swing forward, spread outward, bend at the elbow, and turn of that bend outward.
    Vec4 rightArm{0, 16, 20, 0};
    Vec4 leftArm{0, 16, 20, 0};
    /// Swing forward, spread outward, bend at the knee, and pointing of the toes.
    Vec4 rightLeg{0, 5, 0, 0};
    Vec4 leftLeg{0, 5, 0, 0};
    /// Of the hips. He never sinks into the ground, so a height of 0 rests him on whatever is lowest.
    Vec3 place{0};
};

Stance operator+(const Stance& a, const Stance& b);
Stance operator*(const Stance& stance, float factor);
Stance operator-(const Stance& a, const Stance& b);

Stance Mirrored(Stance stance);
/// Turned further, and put elsewhere.
Stance Moved(Stance stance, Vec3 turn, Vec3 place = Vec3(0));

/// A stance for every moment of a clip.
using Motion = std::function<Stance(float seconds)>;

Motion Through(std::vector<Key<Stance>> keys);

inline const Stance kCrouch{.spine{26, 0, 0},
                            .head{-20, 0, 0},
                            .rightArm{-40, 28, 40, 0},
                            .leftArm{-40, 28, 40, 0},
                            .rightLeg{55, 14, 95, -40},
                            .leftLeg{55, 14, 95, -40}};
inline const Stance kTuck{.spine{30, 0, 0},
                          .head{15, 0, 0},
                          .rightArm{50, 20, 70, -30},
                          .leftArm{50, 20, 70, -30},
                          .rightLeg{100, 10, 120, 20},
                          .leftLeg{100, 10, 120, 20}};
inline const Stance kStar{.spine{-10, 0, 0},
                          .head{-16, 0, 0},
                          .rightArm{12, 128, 10, 0},
                          .leftArm{12, 128, 10, 0},
                          .rightLeg{-8, 28, 25, 30},
                          .leftLeg{-8, 28, 25, 30}};
inline const Stance kFlex{.spine{-10, 0, 0},
                          .head{-8, 0, 0},
                          .rightArm{0, 78, 75, 80},
                          .leftArm{0, 78, 75, 80},
                          .rightLeg{20, 22, 35, -15},
                          .leftLeg{20, 22, 35, -15}};
inline const Stance kWindUp{.body{10, 22, 8},
                            .spine{-8, -30, 0},
                            .head{14, 8, 0},
                            .rightArm{-40, 45, 30, 0},
                            .leftArm{35, 80, 25, 0},
                            .rightLeg{-58, 14, 85, 35},
                            .leftLeg{30, 0, 28, -8}};
inline const Stance kFollowThrough{.body{-18, -25, 6},
                                   .spine{20, 35, 0},
                                   .head{4, -8, 0},
                                   .rightArm{-55, 50, 20, 0},
                                   .leftArm{50, 55, 45, -30},
                                   .rightLeg{82, -4, 4, 35},
                                   .leftLeg{-20, 4, 12, 20}};
inline const Stance kVolley{.body{-12, -40, 52},
                            .spine{8, 20, -22},
                            .head{0, 15, -18},
                            .rightArm{-30, 70, 30, 0},
                            .leftArm{30, 75, 20, 0},
                            .rightLeg{75, 42, 4, 35},
                            .leftLeg{0, 0, 70, 30}};
/// Upside down, striking over his own head.
inline const Stance kScissors{.body{-115, 0, 0},
                              .spine{12, 0, 0},
                              .head{-18, 0, 0},
                              .rightArm{-35, 80, 15, 0},
                              .leftArm{-35, 80, 15, 0},
                              .rightLeg{88, 4, 2, 20},
                              .leftLeg{-25, 6, 60, 30}};
inline const Stance kLanding{.spine{34, 12, 0},
                             .head{-34, -10, 0},
                             .rightArm{50, 8, 10, 0},
                             .leftArm{-50, 60, 15, 0},
                             .rightLeg{-12, 12, 100, 20},
                             .leftLeg{80, 22, 100, -20}};

}  // namespace vandoria::figure

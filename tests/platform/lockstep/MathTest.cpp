/*
 * Compares fixed-point arithmetic with exact raw results at the edges and with the standard
 * library in between, then checks which way rotations turn.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/lockstep/math/Quaternion.h"

namespace vandoria::lockstep {
namespace {

TEST(Fixed, RoundsAsPeersExpectAndNeverTraps) {
    // A product rounds down, so a tiny negative one stays at -1, while division by two rounds
    // towards zero.
    EXPECT_EQ((Fixed::FromRaw(-1) * Fixed::FromRaw(1)).raw, -1);
    EXPECT_EQ((Fixed::FromRaw(-1) / 2).raw, 0);
    EXPECT_EQ(Fixed(7) / 0, 0);
    // Scaled up again by 16 bits the dividend is INT64_MIN, and dividing that by -1 has no 64-bit
    // answer. The processor may trap on it, so the result is pinned.
    EXPECT_EQ((Fixed::FromRaw(INT64_MIN >> 16) / Fixed::FromRaw(-1)).raw, INT64_MIN);
    EXPECT_LE(Abs(Sin(Fixed::FromRaw(INT64_MIN))), 1);
    EXPECT_EQ(IntegerSqrt(UINT64_MAX), UINT32_MAX);
}

TEST(Fixed, FunctionsFollowTheRealOnes) {
    for (Fixed x = -10; x < 10; x += 0.037_fx) {
        EXPECT_NEAR(Sin(x).ToFloat(), std::sin(x.ToFloat()), 1e-4);
        EXPECT_NEAR(Cos(x).ToFloat(), std::cos(x.ToFloat()), 1e-4);
        EXPECT_NEAR(Atan2(x, -3).ToFloat(), std::atan2(x.ToFloat(), -3), 1e-4);
        EXPECT_NEAR(Sqrt(Abs(x)).ToFloat(), std::sqrt(std::abs(x.ToFloat())), 1e-4);
    }
}

TEST(Rotation, KeepsItsConventions) {
    const Vector3 slanted = Vector3{-1, 2, -3}.Normalized();
    // The last row takes the short way from 120 to -120 degrees, through 180, and so looks
    // backwards. The long way would pass through 0 and look forwards.
    const std::pair<Quaternion, Vector3> forwards[] = {
        {Quaternion::Yaw(90), kRight},
        {Quaternion::Euler({90, 0, 0}), {0, -1, 0}},
        {Quaternion::LookRotation(slanted), slanted},
        {Slerp(Quaternion::Yaw(120), Quaternion::Yaw(-120), 0.5_fx), {0, 0, -1}},
    };
    for (const auto& [rotation, forward] : forwards) EXPECT_LT(Distance(rotation * kForward, forward).ToFloat(), 0.005);
    EXPECT_NEAR(SignedAngle({0, 1}, {-1, 1}).ToFloat(), 45, 0.01);
    EXPECT_EQ(SignedAngle({0, 1}, {}), 90);
}

}  // namespace
}  // namespace vandoria::lockstep

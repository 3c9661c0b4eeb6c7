/*
 * Computes roots and trigonometry on integers alone, apart from FromFloat, which takes a double.
 * Sin and Atan2 fold their argument into the short range where an odd polynomial holds, evaluate
 * it there and then undo the fold. Cos and Tan are built on Sin.
 */
#include "platform/lockstep/math/Fixed.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vandoria::lockstep {
namespace {

// Polynomials are evaluated with 30 fractional bits, so that the result is good to its last bit or two.
constexpr int kFineBits = 30;
constexpr int kExtraBits = kFineBits - Fixed::kFractionBits;
constexpr Fixed kTwoPi = Fixed::FromRaw(411775);

/// The coefficients of x^9, x^7, ..., x.
using OddPolynomial = std::array<std::int64_t, 5>;
constexpr OddPolynomial kSine = {2797, -212681, 8947495, -178956841, 1073741824};
constexpr OddPolynomial kArcTangent = {22371518, -91410863, 193424926, -354656388, 1073597943};

/// For x in [0, pi/2].
Fixed Evaluate(const OddPolynomial& polynomial, Fixed x) {
    const std::int64_t fine = x.raw << kExtraBits;
    const std::int64_t square = fine * fine >> kFineBits;
    std::int64_t sum = 0;
    // Horner's rule in the square of x; the product with x below makes the powers odd.
    for (const std::int64_t coefficient : polynomial) sum = (sum * square >> kFineBits) + coefficient;
    return Fixed::FromRaw(((sum * fine >> kFineBits) + (1 << (kExtraBits - 1))) >> kExtraBits);
}

}  // namespace

Fixed Fixed::FromFloat(double value) {
    constexpr double kLargest = 1e14;
    if (value != value) return {};
    return FromRaw(static_cast<std::int64_t>(std::clamp(value, -kLargest, kLargest) * kOne));
}

std::uint64_t IntegerSqrt(std::uint64_t value) {
    if (value == 0) return 0;
    // Newton's method, which descends on the root from a first step that needs no division.
    const int half = static_cast<int>(std::bit_width(value)) / 2;
    // This is never below the rounded-down root, so the loop need only descend. For 10, half is 2
    // and the step is (4 + 2) / 2 = 3, which already fits.
    std::uint64_t root = ((std::uint64_t{1} << half) + (value >> half)) / 2;
    while (root > UINT32_MAX || root * root > value) root = (root + value / root) / 2;
    return root;
}

Fixed Sqrt(Fixed value) {
    if (value <= 0) return {};
    const auto raw = static_cast<std::uint64_t>(value.raw);
    const bool hasRoom = std::countl_zero(raw) >= Fixed::kFractionBits;
    // Shifting by 16 before the root leaves 16 fractional bits after it: 4.0 is raw 2^18, becomes
    // 2^34 and gives 2^17, which is 2.0. A value too large for that is shifted by 8 after the root
    // and loses low bits.
    const std::uint64_t root =
        hasRoom ? IntegerSqrt(raw << Fixed::kFractionBits) : IntegerSqrt(raw) << Fixed::kFractionBits / 2;
    return Fixed::FromRaw(static_cast<std::int64_t>(root));
}

Fixed Sin(Fixed radians) {
    Fixed angle = Abs(radians % kTwoPi);
    const bool secondHalf = angle > kPi;
    if (secondHalf) angle = kTwoPi - angle;
    const Fixed size = Evaluate(kSine, angle > kHalfPi ? kPi - angle : angle);
    // The remainder's sign was dropped above, so two flips cancel: -3/2 pi lies in the second half
    // and is negative, and gives +1.
    return secondHalf != (radians < 0) ? -size : size;
}

Fixed Cos(Fixed radians) {
    return Sin(Abs(radians) + kHalfPi);
}

Fixed Tan(Fixed radians) {
    return Sin(radians) / Cos(radians);
}

Fixed Atan2(Fixed y, Fixed x) {
    const bool steep = Abs(y) > Abs(x);
    const Fixed slope = steep ? Abs(x) / Abs(y) : Abs(y) / Abs(x);
    Fixed angle = Evaluate(kArcTangent, Clamp(slope, 0, 1));
    // Undo the folds in this order: the swap of x and y first, then the mirroring for a negative
    // x, then the sign of y.
    if (steep) angle = kHalfPi - angle;
    if (x < 0) angle = kPi - angle;
    return y < 0 ? -angle : angle;
}

}  // namespace vandoria::lockstep

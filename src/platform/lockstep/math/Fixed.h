#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace vandoria::lockstep {

/// A number with 16 fractional bits, the same on every processor. No operation traps or is undefined: overflow wraps,
/// a product rounds down, a quotient rounds toward zero, and a zero divisor gives 0.
struct Fixed {
    static constexpr int kFractionBits = 16;
    static constexpr std::int64_t kOne = 1 << kFractionBits;

    std::int64_t raw = 0;

    constexpr Fixed() = default;
    constexpr Fixed(std::int32_t whole) : raw(whole * kOne) {}
    Fixed(std::floating_point auto) = delete;

    static constexpr Fixed FromRaw(std::int64_t raw) {
        Fixed value;
        value.raw = raw;
        return value;
    }

    /// For settings and input on their way in; a rule never touches floating point. Truncates; NaN gives 0.
    static Fixed FromFloat(double value);
    constexpr float ToFloat() const { return static_cast<float>(raw) / kOne; }

    constexpr std::int32_t Floor() const { return static_cast<std::int32_t>(raw >> kFractionBits); }
    constexpr std::int32_t Ceiling() const { return (*this + FromRaw(kOne - 1)).Floor(); }

    friend constexpr auto operator<=>(Fixed, Fixed) = default;
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Wrap(a.Bits() + b.Bits()); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Wrap(a.Bits() - b.Bits()); }
    friend constexpr Fixed operator-(Fixed a) { return Wrap(0 - a.Bits()); }
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return FromRaw(Wrap(a.Bits() * b.Bits()).raw >> kFractionBits);
    }
    friend constexpr Fixed operator/(Fixed a, Fixed b) {
        if (b.raw == 0) return {};
        const Fixed dividend = Wrap(a.Bits() << kFractionBits);
        return b.raw == -1 ? -dividend : FromRaw(dividend.raw / b.raw);
    }
    friend constexpr Fixed operator%(Fixed a, Fixed b) {
        return b.raw == 0 || b.raw == -1 ? Fixed() : FromRaw(a.raw % b.raw);
    }
    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }

private:
    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(raw); }
    static constexpr Fixed Wrap(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }
};

inline namespace literals {
/// The nearest Fixed, worked out by the compiler.
consteval Fixed operator""_fx(long double value) {
    return Fixed::FromRaw(static_cast<std::int64_t>(value * Fixed::kOne + 0.5L));
}
}  // namespace literals

inline constexpr Fixed kPi = Fixed::FromRaw(205887);
inline constexpr Fixed kHalfPi = Fixed::FromRaw(102944);
inline constexpr Fixed kDegreesToRadians = Fixed::FromRaw(1143);
inline constexpr Fixed kRadiansToDegrees = Fixed::FromRaw(3754936);

constexpr Fixed Abs(Fixed value) {
    return value < 0 ? -value : value;
}
constexpr Fixed Min(Fixed a, Fixed b) {
    return b < a ? b : a;
}
constexpr Fixed Max(Fixed a, Fixed b) {
    return a < b ? b : a;
}
constexpr Fixed Clamp(Fixed value, Fixed low, Fixed high) {
    return value < low ? low : Min(value, high);
}

/// The fraction is clamped to [0, 1].
constexpr Fixed Lerp(Fixed from, Fixed to, Fixed fraction) {
    return from + (to - from) * Clamp(fraction, 0, 1);
}

/// The largest integer whose square does not exceed the value.
std::uint64_t IntegerSqrt(std::uint64_t value);

/// 0 for a negative value.
Fixed Sqrt(Fixed value);

Fixed Sin(Fixed radians);
Fixed Cos(Fixed radians);
Fixed Tan(Fixed radians);

/// The angle of the point (x, y) in [-pi, pi]; 0 for the origin.
Fixed Atan2(Fixed y, Fixed x);

}  // namespace vandoria::lockstep

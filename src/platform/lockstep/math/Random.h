#pragma once

#include <cstdint>

#include "platform/lockstep/math/Fixed.h"

namespace vandoria::lockstep {

/// PCG32, seeded through SplitMix64. It lives in the frame, so the order of the draws is part of the rules: never make
/// two of them in the arguments of one call, whose order the compiler chooses.
class Random {
public:
    explicit Random(std::int32_t seed = 0);

    std::uint32_t Next();

    /// In [0, 1).
    Fixed Fraction();

    /// The bounds may come in either order, and the upper one is excluded. Equal bounds draw nothing.
    std::int32_t Integer(std::int32_t a, std::int32_t b);

    /// The bounds may come in either order.
    Fixed Between(Fixed a, Fixed b);

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state;
    std::uint64_t increment;
};

}  // namespace vandoria::lockstep

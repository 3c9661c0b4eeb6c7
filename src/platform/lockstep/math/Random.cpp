/*
 * Turns one seed into a repeatable stream of 32-bit draws, from which the fractions and ranges are
 * made. Each draw advances the state, so equal seeds and equal calls give equal results.
 */
#include "platform/lockstep/math/Random.h"

#include <algorithm>
#include <bit>

namespace vandoria::lockstep {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

}  // namespace

Random::Random(std::int32_t seed) {
    auto mixer = static_cast<std::uint64_t>(std::int64_t{seed});
    state = SplitMix64(mixer);
    increment = SplitMix64(mixer);
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state;
    // The increment must be odd for the generator to reach its full period.
    state = old * 6364136223846793005 + (increment | 1);
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

Fixed Random::Fraction() {
    return Fixed::FromRaw(Next() >> Fixed::kFractionBits);
}

std::int32_t Random::Integer(std::int32_t a, std::int32_t b) {
    if (a == b) return a;
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const std::uint32_t span = static_cast<std::uint32_t>(std::max(a, b)) - low;
    // This is 2^32 modulo the span. For a span of 10 it is 6, so draws 0 to 5 are repeated and the
    // remaining 4294967290 split evenly.
    const std::uint32_t firstUnbiased = -span % span;
    std::uint32_t draw = Next();
    while (draw < firstUnbiased) draw = Next();
    return static_cast<std::int32_t>(low + draw % span);
}

Fixed Random::Between(Fixed a, Fixed b) {
    // Unlike Integer, this uses up a draw even when the bounds are equal.
    return Min(a, b) + Fraction() * (Max(a, b) - Min(a, b));
}

}  // namespace vandoria::lockstep

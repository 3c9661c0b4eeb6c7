/*
 * Steps a 64-bit state and scrambles it into the bits that ranges and identifiers draw on, so
 * equal seeds give equal sequences.
 */
#include "platform/base/Random.h"

#include <random>

#include <fmt/core.h>

namespace vandoria {

uint64_t Random::FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

// SplitMix64.
uint64_t Random::Bits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The width needs 64 bits: from -2147483648 to 2147483647 it is 4294967295.
    return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

std::string Random::Guid() {
    const uint64_t high = Bits();
    const uint64_t low = Bits();
    // The literal 4 is the version, and `| 0x8000` sets the variant, so the fourth group runs from
    // 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}

}  // namespace vandoria

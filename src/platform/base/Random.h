#pragma once

#include <cstdint>
#include <string>

namespace vandoria {

/// A seeded source of chance for looks and choices. Not for secrets, and not for the match, which has its own.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// A seed that differs from run to run.
    static uint64_t FreshSeed();

    uint64_t Bits();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// "1b4e28ba-2fa1-41d2-883f-0016d3cca427"
    std::string Guid();

private:
    uint64_t state;
};

}  // namespace vandoria

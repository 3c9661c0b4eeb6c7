#pragma once

#include <algorithm>

namespace vandoria::lockstep {

/// Turns real time into whole ticks.
class TickClock {
public:
    explicit TickClock(int ticksPerSecond) : ticksPerSecond(ticksPerSecond) {}

    /// Time beyond a quarter of a second is dropped, so that a hitch pauses the game instead of racing it.
    void Add(double seconds) {
        if (seconds > 0) owed = std::min(owed + seconds * ticksPerSecond, kLongestBacklog * ticksPerSecond);
    }

    /// Takes one tick, if one is due.
    bool TakeTick() {
        if (owed < 1 - kRoundingSlack) return false;
        owed -= 1;
        return true;
    }

    /// How much of the next tick has passed.
    float Fraction() const { return static_cast<float>(std::clamp(owed, 0.0, 1.0)); }

private:
    static constexpr double kLongestBacklog = 0.25;
    static constexpr double kRoundingSlack = 1e-4;

    int ticksPerSecond;
    double owed = 0;
};

}  // namespace vandoria::lockstep

#pragma once

#include <cstdint>

namespace vandoria::lockstep {

/// Steers a runner's clock so that its inputs reach the sequencer together with the others'. A small gap is closed by
/// a change of speed that nobody notices; a large one, left by an outage, by running the missing ticks at once.
class ClockCorrector {
public:
    /// When this runner's input of tick `heard` arrived, the others were `lag` ticks ahead.
    void Report(std::int32_t heard, int lag);

    /// What to multiply real time by.
    double Speed() const;

    /// How many ticks to run at once now. `newestInput` is the tick of the latest local input.
    int TakeLeap(std::int32_t newestInput);

private:
    /// Reports on inputs up to here are repeats, or describe the time before a leap.
    std::int32_t stale = 0;
    double smoothedLag = 0;
    int reportsFarBehind = 0;
    int leastLag = 0;
};

}  // namespace vandoria::lockstep

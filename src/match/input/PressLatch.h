#pragma once

#include <cstdint>

namespace vandoria {

/// Turns what a button did between two ticks into whether it is down in the next one. A press counts even when it
/// came and went between two ticks: the next tick sees it down, and only that one. A press that follows another
/// before any tick has seen the button up first gets a tick with it up, so that the two stay two presses.
class PressLatch {
public:
    /// `presses` counts every press so far and only grows; `held` is whether the button is down now.
    bool Sample(std::uint64_t presses, bool held);

private:
    /// Presses beyond these are let go, so that a flurry is not played out for seconds afterwards.
    static constexpr int kMostWaiting = 2;

    std::uint64_t counted = 0;
    int waiting = 0;
    bool started = false;
    bool wasDown = false;
};

}  // namespace vandoria

#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace vandoria {

/// Measures real frames, and keeps them from running faster than any screen where nothing else would.
class FramePacer {
public:
    /// Returns the seconds since the previous call. After a long stall the game goes on from where it was.
    float AwaitNextFrame() {
        std::this_thread::sleep_until(previous + kShortestFrame);
        const Clock::time_point now = Clock::now();
        return std::min(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kShortestFrame{8};
    static constexpr float kLongestFrame = 1.0f / 3;

    Clock::time_point previous = Clock::now();
};

}  // namespace vandoria

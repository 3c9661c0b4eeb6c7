#pragma once

#include "simulation/Soccer.h"

namespace vandoria::sim {

/// Notices a ball that stays in one place while it is in play. Show it every frame.
class StallWatch {
public:
    void Observe(const Frame& frame) {
        if (!frame.InPlay() || GroundDistance(frame.ball.position, anchor) > kRadius) {
            anchor = frame.ball.position;
            anchoredAt = frame.tick;
        }
        stalled |= frame.tick - anchoredAt > kLongestWait;
    }

    bool HasStalled() const { return stalled; }

private:
    static constexpr Fixed kRadius = 1;
    static constexpr int kLongestWait = 10 * kTicksPerSecond;

    Vector3 anchor;
    std::int32_t anchoredAt = 0;
    bool stalled = false;
};

}  // namespace vandoria::sim

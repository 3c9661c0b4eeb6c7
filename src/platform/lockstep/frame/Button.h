#pragma once

#include <cstdint>

namespace vandoria::lockstep {

/// A button that knows its edges. Only "down or not" travels; each frame works the edges out again.
class Button {
public:
    constexpr Button() = default;

    /// A button that is set down reads as pressed and held until it is set again or updated.
    constexpr Button(bool down) : pressTick(down), updateTick(down) {}

    constexpr bool IsDown() const { return pressTick > releaseTick; }
    constexpr bool WasPressed() const { return pressTick > 0 && pressTick == updateTick; }
    constexpr bool WasReleased() const { return releaseTick == updateTick && releaseTick > pressTick; }

    /// Ticks count from 1.
    constexpr void Update(std::int32_t tick, bool down) {
        if (down != IsDown()) (down ? pressTick : releaseTick) = tick;
        updateTick = tick;
    }

    bool operator==(const Button&) const = default;

private:
    std::int32_t releaseTick = 0;
    std::int32_t pressTick = 0;
    std::int32_t updateTick = 0;
};

}  // namespace vandoria::lockstep

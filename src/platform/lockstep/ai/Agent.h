#pragma once

#include <array>
#include <cstdint>

#include "platform/lockstep/math/Fixed.h"

namespace vandoria::lockstep {

/// One entity's progress through a StateMachine.
struct Agent {
    std::int64_t state = 0;
    /// Seconds since the state was entered.
    Fixed stateTime;
    /// Values that the machine's actions leave for its decisions.
    std::array<Fixed, 2> blackboard{};
};

}  // namespace vandoria::lockstep

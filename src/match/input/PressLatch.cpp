#include "match/input/PressLatch.h"

#include <algorithm>
#include <utility>

namespace vandoria {

bool PressLatch::Sample(std::uint64_t presses, bool held) {
    // What was pressed before the first tick was meant for something else. A count that went back belongs to a
    // button that was made anew.
    if (!std::exchange(started, true) || presses < counted) counted = presses;
    waiting = static_cast<int>(std::min<std::uint64_t>(waiting + (presses - counted), kMostWaiting));
    counted = presses;

    bool down = held;
    if (waiting > 0 && !wasDown) {
        down = true;
        --waiting;
    } else if (waiting > 0) {
        down = false;
    }
    wasDown = down;
    return down;
}

}  // namespace vandoria

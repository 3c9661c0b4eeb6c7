#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vandoria {

/// Waits for other threads or processes. The limit only ends a test that has failed.
inline bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace vandoria

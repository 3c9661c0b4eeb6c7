#pragma once

#include <functional>
#include <mutex>

namespace vandoria::rtc {

/// A handler that another thread calls. Once `Set` returns, the earlier one is not running and never runs again.
template <class... Args>
class Revocable {
public:
    void Set(std::function<void(Args...)> replacement) {
        const std::scoped_lock lock(mutex);
        handler.swap(replacement);
    }

    void operator()(Args... args) const {
        const std::scoped_lock lock(mutex);
        if (handler) handler(args...);
    }

private:
    mutable std::mutex mutex;
    std::function<void(Args...)> handler;
};

}  // namespace vandoria::rtc

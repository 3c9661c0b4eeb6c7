#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/base/Ref.h"

namespace vandoria {

/// A function tied to an owner: `{this, [this](int coins) { ... }}` or `{this, &StorePage::OnPurchased}`.
/// Calling one that is empty, or whose owner is gone, does nothing. An exception ends only the callback.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Owner> T, class Handler>
    Callback(T* owner, Handler handler) : life(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            function = [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
        } else {
            function = std::move(handler);
        }
    }

    /// With `Lifetime::Forever()` it is for a handler that captures nothing but values, `Ref`s and other callbacks.
    Callback(Lifetime life, std::function<void(Args...)> function)
        : life(std::move(life)), function(std::move(function)) {}

    explicit operator bool() const { return function && life.IsAlive(); }
    const Lifetime& Life() const { return life; }

    void operator()(Args... args) const {
        if (*this) Guard("a callback", [&] { function(std::forward<Args>(args)...); });
    }

private:
    Lifetime life;
    std::function<void(Args...)> function;
};

}  // namespace vandoria

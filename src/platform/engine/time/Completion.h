#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

/// Lets a task wait for one of an operation's callbacks. Keep it in a local variable, so that they lapse with the task.
class Completion : public Owner {
public:
    /// Runs `handler`, which may capture the task's variables, and ends the wait.
    template <class... Args>
    Callback<Args...> After(std::type_identity_t<std::function<void(Args...)>> handler) {
        return {this, [this, handler](Args... args) {
                    done = true;
                    handler(args...);
                }};
    }

    template <class... Args>
    Callback<Args...> Signal() {
        return {this, [this](Args...) { done = true; }};
    }

    Until Wait() const {
        return Until([this] { return done; });
    }

private:
    bool done = false;
};

}  // namespace vandoria

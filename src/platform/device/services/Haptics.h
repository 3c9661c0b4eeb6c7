#pragma once

#include <functional>

namespace vandoria::device {

/// The vibration motor. Only a phone has one; elsewhere a pulse does nothing. The player's switch is the caller's to
/// check.
class Haptics {
public:
    using Motor = std::function<void(int milliseconds)>;

    explicit Haptics(Motor motor = {}) : motor(std::move(motor)) {}

    void Pulse(int milliseconds) const {
        if (motor) motor(milliseconds);
    }

private:
    Motor motor;
};

}  // namespace vandoria::device

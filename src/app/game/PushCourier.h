#pragma once

#include "platform/base/Ref.h"

namespace vandoria {

namespace device {
class Phone;
}
namespace online {
class BackendClient;
}

/// Stands in for a phone's push service: it fetches the player's notices every few seconds, for as long as the phone is
/// registered for them.
class PushCourier : public Owner {
public:
    PushCourier(online::BackendClient& backend, device::Phone& phone) : backend(backend), phone(phone) {}

    /// Call it once a frame, with the seconds since the last one.
    void Update(double seconds);

private:
    static constexpr double kInterval = 3;

    online::BackendClient& backend;
    device::Phone& phone;
    double untilNextRound = kInterval;
};

}  // namespace vandoria

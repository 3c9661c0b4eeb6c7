#pragma once

#include <functional>

#include "platform/base/Event.h"

namespace vandoria::online {

/// Watches whether the game's server answers, which is all that being connected means to the game.
///
/// It starts by itself, as not connected, and reports changes only. One answer makes it connected; it takes several
/// lost probes in a row to undo that, so that a hiccup goes unnoticed.
class NetworkNotifier : public Owner {
public:
    static constexpr double kProbeInterval = 5;
    static constexpr double kRetryInterval = 1;
    static constexpr int kLossesToDisconnect = 3;

    /// Asks the server, and calls back once with whether it answered in time: `BackendClient::CheckReachable`.
    using Probe = std::function<void(Callback<bool>)>;

    explicit NetworkNotifier(Probe probe) : probe(std::move(probe)) {}

    void Start() { active = true; }
    void Stop() { active = false; }
    bool IsActive() const { return active; }
    bool IsConnected() const { return connected; }

    /// Call it once a frame, with the seconds since the last one.
    void Update(double seconds);

    Event<bool> onConnectivityChanged;
    /// With one host to watch, this always follows `onConnectivityChanged`.
    Event<bool> onHostReachabilityChanged;

private:
    void OnProbed(bool answered);
    void SetConnected(bool value);

    Probe probe;
    double untilNextProbe = 0;
    int lossesInARow = 0;
    bool active = true;
    bool probing = false;
    bool connected = false;
};

}  // namespace vandoria::online

/*
 * Counts down to the next probe frame by frame, with one probe under way at most, and turns the
 * answers into connectivity events.
 */
#include "platform/online/backend/NetworkNotifier.h"

#include <utility>

namespace vandoria::online {

void NetworkNotifier::Update(double seconds) {
    if (!active || probing) return;
    untilNextProbe -= seconds;
    if (untilNextProbe > 0) return;
    probing = true;
    probe({this, &NetworkNotifier::OnProbed});
}

void NetworkNotifier::OnProbed(bool answered) {
    probing = false;
    if (!active) return;
    lossesInARow = answered ? 0 : lossesInARow + 1;
    untilNextProbe = answered ? kProbeInterval : kRetryInterval;
    // Losses 1 and 2 change nothing; the third reports false. A single answer reports true.
    if (answered || lossesInARow >= kLossesToDisconnect) SetConnected(answered);
}

void NetworkNotifier::SetConnected(bool value) {
    if (std::exchange(connected, value) == value) return;
    onConnectivityChanged(value);
    onHostReachabilityChanged(value);
}

}  // namespace vandoria::online

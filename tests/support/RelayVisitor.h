/*
 * Logs an account in at the backend, uses its relay token to connect, and leaves the rest of the
 * talking to the test.
 */
#pragma once

#include "platform/online/relay/client/RelayClient.h"
#include "support/TestPlayer.h"

namespace vandoria {

/// A logged-in player who speaks to the relay as he likes.
struct RelayVisitor : online::RelayClient {
    RelayVisitor(const std::string& origin, const std::string& device, const std::string& appVersion = {})
        : account(origin, device) {
        const online::RelayToken token = account.Do(&TestPlayer::Backend::GetRelayToken);
        Connect({{token.host, token.port}, token.token, account.Id(), device, appVersion, "", std::chrono::minutes(1)});
        Settle();
    }

    // Waits and services at least once, then goes on for as long as the client still awaits an
    // answer.
    void Settle() {
        do {
            Wait(std::chrono::minutes(1));
            Service();
        } while (IsAwaitingAnswer());
    }

    TestPlayer account;
};

}  // namespace vandoria

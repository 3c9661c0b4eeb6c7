#include <chrono>
#include <cmath>

#include "Benchmarks.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

constexpr int kLogins = 10'000;
/// Each logs in twice, so half the logins make an account.
constexpr int kDevices = kLogins / 2;
constexpr int kLoginsAtOnce = 8;
constexpr int kKills = 10;
constexpr int kWritesBeforeKill = 500;

/// Whole logins, each on a connection of its own and with the full payload.
double MeasureLogins() {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path(), kOneAddressForEveryone);
    TestPlayer crowd(server.Origin(), "");

    int sent = 0;
    int succeeded = 0;
    TestPlayer::Backend::Success<online::LoginResult> again;
    const auto logIn = [&] {
        if (sent < kLogins) crowd.backend.Login({.id = "device " + std::to_string(sent++ % kDevices)}, again, {});
    };
    again = {Lifetime::Forever(), [&](const online::LoginResult&) {
                 ++succeeded;
                 logIn();
             }};

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLoginsAtOnce; ++i) logIn();
    crowd.Settle();
    if (succeeded < kLogins) throw std::runtime_error("some logins failed");
    return kLogins / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Figures MeasureServer() {
    Figures figures;
    figures["logins_per_second"] = std::lround(MeasureLogins());
    figures["matches_held"] = CountMatchesHeld();
    figures["lost_writes"] = CountLostWrites(kKills, kWritesBeforeKill);
    return figures;
}

}  // namespace vandoria::bench

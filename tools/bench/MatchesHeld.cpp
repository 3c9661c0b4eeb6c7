/*
 * Starts a server process, plays 160 matches through it in real time and counts those in which
 * both sides were served enough ticks. The matches are made one by one, then four threads play 40
 * each, and the results are read once those threads have ended.
 */
#include <algorithm>
#include <list>
#include <thread>

#include <fmt/core.h>

#include "Benchmarks.h"
#include "RelayPlayer.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kThreads = 4;
constexpr int kMatchesPerThread = 40;

struct Match {
    Match(const std::string& origin, int number)
        : home(Access(origin, number, 0), number, 0), away(Access(origin, number, 1), number, 1) {}

    static online::RelaySettings Access(const std::string& origin, int number, int slot) {
        // The TestPlayer lives just long enough to log in and fetch the relay settings. The device
        // name differs for each side, so match 3 uses "device 3 0" and "device 3 1".
        return TestPlayer(origin, fmt::format("device {} {}", number, slot)).RelayAccess();
    }

    bool WasHeld() const { return home.WasServed(kLeastTicks) && away.WasServed(kLeastTicks); }

    RelayPlayer home;
    RelayPlayer away;
};

void PlayAll(std::list<Match>& matches) {
    PlayInRealTime(kPlayTime, [&](double seconds) {
        for (Match& match : matches) {
            match.home.Play(seconds);
            match.away.Play(seconds);
        }
    });
}

}  // namespace

int CountMatchesHeld() {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path(), kOneAddressForEveryone);
    std::array<std::list<Match>, kThreads> groups;
    for (int number = 0; number < kThreads * kMatchesPerThread; ++number) {
        // Match 41 goes to group 1. A list builds it in place and does not move it later.
        groups[number % kThreads].emplace_back(server.Origin(), number);
    }
    {
        // Leaving this block joins the threads, so nothing plays on while the matches are counted.
        std::vector<std::jthread> threads;
        for (auto& group : groups) threads.emplace_back(PlayAll, std::ref(group));
    }
    int held = 0;
    for (const auto& group : groups) {
        for (const Match& match : group) held += match.WasHeld();
    }
    return held;
}

}  // namespace vandoria::bench

#include <algorithm>
#include <list>
#include <thread>

#include "Benchmarks.h"
#include "platform/online/relay/client/RelayTransport.h"
#include "simulation/practice/PracticePeer.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kThreads = 4;
constexpr int kMatchesPerThread = 40;
constexpr auto kPlayTime = 20s;
constexpr auto kFrame = std::chrono::microseconds(1s) / sim::kTicksPerSecond;
/// The start takes a few round trips.
constexpr int kLeastTicks = (kPlayTime - 1s) / kFrame;

struct Player {
    Player(const std::string& origin, int match, int slot)
        : peer(match, slot, std::make_unique<online::RelayTransport>(client)) {
        client.Connect(TestPlayer(origin, fmt::format("device {} {}", match, slot)).RelayAccess());
        Settle();
        client.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches});
        Settle();
        if (!client.InRoom()) throw std::runtime_error("a player found no room");
    }

    void Settle() {
        client.Wait(10s);
        client.Service();
    }

    void Play(double seconds) {
        client.Service();
        peer.Advance(seconds);
        hasStalled |= peer.runner.IsStalled();
    }

    bool WasServed() const {
        return !hasStalled && peer.runner.MissedTicks() == 0 && peer.runner.Verified().tick >= kLeastTicks;
    }

    online::RelayClient client;
    sim::PracticePeer peer;
    bool hasStalled = false;
};

struct Match {
    Match(const std::string& origin, int number) : home(origin, number, 0), away(origin, number, 1) {}

    Player home;
    Player away;
};

void PlayInRealTime(std::list<Match>& matches) {
    const auto end = Clock::now() + kPlayTime;
    for (auto last = Clock::now(); last < end;) {
        std::this_thread::sleep_until(last + kFrame);
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
        for (Match& match : matches) {
            match.home.Play(seconds);
            match.away.Play(seconds);
        }
    }
}

}  // namespace

int CountMatchesHeld() {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path(), kOneAddressForEveryone);
    std::array<std::list<Match>, kThreads> groups;
    for (int number = 0; number < kThreads * kMatchesPerThread; ++number) {
        groups[number % kThreads].emplace_back(server.Origin(), number);
    }
    {
        std::vector<std::jthread> threads;
        for (auto& group : groups) threads.emplace_back(PlayInRealTime, std::ref(group));
    }
    int held = 0;
    for (const auto& group : groups) {
        for (const Match& match : group) held += match.home.WasServed() && match.away.WasServed();
    }
    return held;
}

}  // namespace vandoria::bench

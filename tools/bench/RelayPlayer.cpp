#include "RelayPlayer.h"

#include <thread>

#include "platform/online/relay/client/RelayTransport.h"

namespace vandoria::bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

RelayPlayer::RelayPlayer(const online::RelaySettings& access, int match, int slot)
    : peer(match, slot, std::make_unique<online::RelayTransport>(client)) {
    client.Connect(access);
    Settle();
    client.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches});
    Settle();
    if (!client.InRoom()) throw std::runtime_error("a player found no room");
}

void RelayPlayer::Settle() {
    client.Wait(10s);
    client.Service();
}

void RelayPlayer::Play(double seconds) {
    client.Service();
    peer.Advance(seconds);
    hasStalled |= peer.runner.IsStalled();
}

bool RelayPlayer::WasServed(int leastTicks) const {
    return !hasStalled && peer.runner.MissedTicks() == 0 && peer.runner.Verified().tick >= leastTicks;
}

void PlayInRealTime(Clock::duration length, const std::function<void(double seconds)>& play) {
    const auto end = Clock::now() + length;
    for (auto last = Clock::now(); last < end;) {
        std::this_thread::sleep_until(last + kTickTime);
        const auto now = Clock::now();
        play(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace vandoria::bench

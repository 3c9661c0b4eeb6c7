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

RelayPlayer::RelayPlayer(const online::RelaySettings& access, int match, int slot, const std::string& roomName)
    : peer(match, slot, std::make_unique<online::RelayTransport>(client)) {
    const auto refused = [this](online::RelayError error) { refusal = error; };
    client.onCreateRoomFailed.Add(&client, refused);
    client.onJoinRoomFailed.Add(&client, refused);
    client.Connect(access);
    Settle();
    if (slot == 0) client.CreateRoom({.name = roomName, .playerTtlMilliseconds = 30'000});
    if (slot != 0) client.JoinRoom(roomName);
    Settle();
    if (!client.InRoom() && !refusal) refusal = online::RelayError::RoomNotFound;
}

/// A player sent to another of the relay's threads is still joining after the first answer.
void RelayPlayer::Settle() {
    for (const auto end = Clock::now() + 10s; Clock::now() < end;) {
        client.Wait(10s);
        client.Service();
        if (client.State() != online::RelayState::Joining && !client.IsAwaitingAnswer()) return;
    }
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

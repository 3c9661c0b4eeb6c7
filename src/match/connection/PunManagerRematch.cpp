/*
 * Agrees on a rematch through player properties and carries both players into a new room. The
 * master makes up the room's name and publishes it, and on that announcement each side registers
 * its own next step. This runs when the new connection reaches the master server: the master
 * creates the room, and the other player tries repeatedly to join it. Both give up after a time
 * unless the match starts.
 */
#include <fmt/core.h>

#include "analytics/CustomEvent.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "platform/base/Log.h"
#include "platform/device/services/SecretFiles.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

constexpr char kRoomPreference[] = "RematchRoom";
constexpr int kJoinAttempts = 10;
/// Longer than the other player goes on trying.
constexpr double kWaitForOpponentSeconds = 15;
constexpr size_t kRoomNameBytes = 16;

/// Nobody can take the room before its master, whatever the players are called.
std::string UnguessableRoomName() {
    std::string name;
    // Each byte gives two hex digits, padded so that 10 becomes 0a; 16 bytes make 32 digits before
    // the suffix.
    for (const unsigned char byte : device::SecretBytes(kRoomNameBytes)) name += fmt::format("{:02x}", byte);
    return name + "-rematch";
}

}  // namespace

void PunManager::SetForRematch(bool rematch) {
    Log::Info("Local want to rematch");
    localrematch = rematch;
    if (!InRoom()) return;
    online::Properties changes{{PlayerKeys::kRematch, rematch}};
    if (Client->IsMasterClient()) NameRematchRoom(changes);
    Client->SetPlayerProperties(std::move(changes));
}

void PunManager::OpenRematch() {
    if (!InRoom() || !Client->IsMasterClient()) return;
    online::Properties changes;
    NameRematchRoom(changes);
    Client->SetPlayerProperties(std::move(changes));
}

void PunManager::NameRematchRoom(online::Properties& changes) {
    rematchRoom = UnguessableRoomName();
    Service<Preferences>().SetString(kRoomPreference, rematchRoom);
    changes.Set(PlayerKeys::kRematchRoom, rematchRoom);
}

void PunManager::OnRematchRoomAnnounced(const std::string& name) {
    rematchRoom = name;
    // Copied now because OnConnectClicked empties remoteplayfabID before the new room is created.
    rematchPlayers = {Client->UserId(), remoteplayfabID};
    Log::Info("master client rematch roomname is {}", name);
    Service<Preferences>().SetString(kRoomPreference, name);
    Log::Info("master client received match ready from remote");

    const bool isMaster = Client->IsMasterClient();
    Log::Info("{}", isMaster ? "Master init rematch callback set" : "client init rematch callback set");
    // Also takes off an ordinary join that is still registered, so that the next connection runs
    // the rematch step alone.
    onConnecteToMaster.RemoveAll(this);
    onConnecteToMaster.Add(this, isMaster ? &PunManager::OnRematchReinit : &PunManager::OnRematchReInitClient);
}

void PunManager::ClearRematchValue() {
    localrematch = remoteRematch = false;
    rematchRoom.clear();
    attemptRematch.Stop();
    onConnecteToMaster.Remove(this, &PunManager::OnRematchReinit);
    onConnecteToMaster.Remove(this, &PunManager::OnRematchReInitClient);
}

void PunManager::OnRematchReinit() {
    Log::Info("Attempt creating room named: {}", rematchRoom);
    onConnecteToMaster.Remove(this, &PunManager::OnRematchReinit);
    // Taking the name out leaves rematchRoom empty, so that a later disconnect does not start the
    // same rematch again.
    Client->CreateRoom({.name = std::exchange(rematchRoom, {}),
                        .expectedUsers = rematchPlayers,
                        .playerTtlMilliseconds = serverSettings.playerTtlSeconds * 1000});
    attemptRematch = Run(GiveUpRematchIn(kWaitForOpponentSeconds));
}

void PunManager::OnRematchReInitClient() {
    Log::Info("Attempt connecting room named: {}", rematchRoom);
    onConnecteToMaster.Remove(this, &PunManager::OnRematchReInitClient);
    attemptRematch = Run(WaitForRoomCreation());
}

Task PunManager::WaitForRoomCreation() {
    // Counts down from 10 with a second before each try, which gives the master time to create the
    // room. The wait at the end lasts until the try has been answered, so that two joins do not
    // overlap.
    for (int attempts = kJoinAttempts; attempts > 0 && !InRoom(); --attempts) {
        SendCustomEvent("WAIT_FOR_ROOM_CREATION");
        Log::Info("ATTEMPTING ENTERING ROOM n.{}", attempts);
        co_await Seconds(1);
        const std::string sent = Client->JoinRoom(rematchRoom) ? "True" : "False";
        Log::Info("attempt success {}", sent);
        SendCustomEvent("ATTEMP_SUCCESS" + sent);
        co_await Until([this] { return Client->State() != online::RelayState::Joining; });
    }
    // In the room, the player gives the match 15 seconds to start; after ten failed tries the wait
    // is 0 and he leaves at once.
    co_await GiveUpRematchIn(InRoom() ? kWaitForOpponentSeconds : 0);
}

// The start of the match stops this.
Task PunManager::GiveUpRematchIn(double seconds) {
    co_await Seconds(seconds);
    ClearRematchValue();
    Disconnect();
}

}  // namespace vandoria

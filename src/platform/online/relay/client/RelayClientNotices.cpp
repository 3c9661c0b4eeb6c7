/*
 * Turns what the connection delivered into changes of the client's state and room, and then into
 * events for the game. A notice goes by its type to an On overload, while the end of the
 * connection has a Handle of its own, which settles the cause and whether a rejoin stays possible.
 * Handlers change the state before they raise, so a listener already sees the new one.
 */
#include <utility>

#include "platform/base/Log.h"
#include "platform/online/relay/client/RelayClient.h"
#include "platform/online/relay/client/RelayConnection.h"

// Any event may end this client's life, so a handler raises last, or asks before it goes on.
namespace vandoria::online {

void RelayClient::Handle(LinkUp) {
    if (state == RelayState::Connecting) onConnected();
}

void RelayClient::Handle(const relay::Notice& notice) {
    if (state != RelayState::Disconnecting) std::visit([this](const auto& what) { On(what); }, notice);
}

namespace {

/// ENet's cause is not proved, and anyone who knows both addresses can forge an ending: whatever it names, an ending
/// that the relay did not explain is a drop, which a rejoin may mend.
DisconnectCause Unexplained(DisconnectCause reported) {
    // Handle would forget the room to rejoin on either of these two, so without a farewell both
    // become ServerTimeout; other causes pass unchanged.
    const bool onPurpose =
        reported == DisconnectCause::DisconnectByClientLogic || reported == DisconnectCause::DisconnectByServerLogic;
    return onPurpose ? DisconnectCause::ServerTimeout : reported;
}

}  // namespace

void RelayClient::Handle(DisconnectCause reported) {
    const std::optional<DisconnectCause> explained = std::exchange(farewellCause, {});
    // The cause asked for on this side wins, then the relay's farewell, then the report.
    // DisconnectByServerLogic from a farewell forgets the room, but the same cause merely reported
    // becomes ServerTimeout and keeps it.
    const DisconnectCause cause = std::exchange(askedCause, {}).value_or(explained.value_or(Unexplained(reported)));
    const bool onPurpose = cause == DisconnectCause::DisconnectByClientLogic;
    const std::optional<Room> lastRoom = std::exchange(room, {});
    // A drop in the middle of a rejoin finds no room here and leaves the earlier name in place, so
    // the rejoin can be tried again.
    if (lastRoom) roomToRejoin = lastRoom->name;
    if (onPurpose || cause == DisconnectCause::DisconnectByServerLogic) roomToRejoin.reset();
    state = RelayState::Disconnected;
    connection.reset();
    seal.reset();
    matchPackets.clear();

    const Lifetime life = Life();
    if (lastRoom && onPurpose) onLeftRoom();
    if (life.IsAlive()) onDisconnected(cause);
}

void RelayClient::On(const relay::Answer& answer) {
    if (answer.error == RelayError::None) return;
    if (state != RelayState::Joining) return Log::Error("The relay refused a change: {}", NameOf(answer.error));
    state = RelayState::ConnectedToMaster;
    // Otherwise the next Welcome would ask for the refused room again.
    roomToRejoin.reset();
    (this->*onEntryFailed)(answer.error);
}

void RelayClient::On(const relay::Welcome& welcome) {
    if (state != RelayState::Connecting) return;
    state = RelayState::ConnectedToMaster;
    userId = welcome.userId;
    region = welcome.region;
    if (roomToRejoin) {
        Enter(relay::JoinRoom{*roomToRejoin, true}, &RelayClient::onJoinRoomFailed);
        return;
    }
    const Lifetime life = Life();
    if (settings.fixedRegion.empty()) onRegionListReceived({{region, Ping()}});
    if (life.IsAlive()) onConnectedToMaster();
}

void RelayClient::On(const relay::Census& census) {
    playersInRooms = census.playersInRooms;
}

void RelayClient::On(const relay::Joined& joined) {
    // MakeRelayRunner takes its slot from LocalPlayer(), so the local number has to be among the
    // room's players.
    if (state != RelayState::Joining || !joined.room.FindPlayer(joined.localNumber)) {
        Disconnect(DisconnectCause::ProtocolError);
        return;
    }
    state = RelayState::Joined;
    room = joined.room;
    localNumber = joined.localNumber;
    const Lifetime life = Life();
    if (joined.created) onCreatedRoom();
    if (life.IsAlive()) onJoinedRoom();
}

void RelayClient::On(const relay::PlayerEntered& entered) {
    if (!room || IsLocal(entered.player)) return;
    room->AddPlayer(entered.player);
    onPlayerEnteredRoom(entered.player);
}

void RelayClient::On(const relay::PlayerLeft& left) {
    // A repeated notice finds no such player and raises nothing.
    if (!room || left.number == localNumber || !room->FindPlayer(left.number)) return;
    const RoomPlayer leaver = *room->FindPlayer(left.number);
    room->RemovePlayer(left.number);
    // When master 1 leaves and 2 follows, the exchange returns 1, which differs from 2, so the
    // master switched. When player 3 leaves and 1 stays master, it returns 1 again and only the
    // leaving is raised.
    const bool switched = std::exchange(room->masterNumber, left.masterNumber) != left.masterNumber;
    const RoomPlayer* master = room->FindPlayer(left.masterNumber);
    const Lifetime life = Life();
    if (switched && master) onMasterClientSwitched(RoomPlayer(*master));
    if (life.IsAlive()) onPlayerLeftRoom(leaver);
}

void RelayClient::On(const relay::RoomChange& change) {
    if (!room) return;
    change.ApplyTo(*room);
    onRoomPropertiesUpdate(change.properties);
}

void RelayClient::On(const relay::PlayerChange& change) {
    RoomPlayer* player = room ? room->FindPlayer(change.number) : nullptr;
    if (!player) return;
    player->properties.Merge(change.properties);
    // The listener gets a copy, since it may destroy the client and the stored player with it.
    onPlayerPropertiesUpdate(RoomPlayer(*player), change.properties);
}

void RelayClient::On(const RoomEvent& event) {
    if (room) onEvent(event);
}

}  // namespace vandoria::online

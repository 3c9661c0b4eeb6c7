#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "platform/base/Event.h"
#include "platform/online/relay/protocol/Messages.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/wire/Endpoint.h"

namespace vandoria::online {

class RelayConnection;

struct RelaySettings {
    Endpoint relay{};
    /// The backend's proof of `userId`; never log it. It proves itself without being sent. With neither, the relay
    /// assigns a guest's id, when it lets guests in.
    std::string token{};
    std::string userId{};
    std::string nickname{};
    /// Players meet only those of the same version and region.
    std::string appVersion{};
    /// Empty for the best region.
    std::string fixedRegion{};
    /// How long the relay may be silent, in real time.
    std::chrono::milliseconds timeout{5000};
};

struct RelayRegion {
    std::string code;
    std::chrono::milliseconds ping;
};

enum class RelayState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Disconnecting };

/// The game's side of the relay. Use it from the main thread; it never blocks. Its state changes and its events are
/// raised within Service() alone, except that a request moves State() on. A listener may use or destroy the client.
///
/// A request returns false, and nothing follows, when it cannot be sent in the present state. A change to the room or
/// the player shows here only once the relay has echoed it, so every player sees the same changes in the same order.
class RelayClient : public Owner {
public:
    RelayClient();
    /// Leaves the room for good and raises nothing.
    ~RelayClient();

    /// Call it once a frame.
    void Service();
    /// Whether the relay still owes an answer: to a connect, a request or a disconnect.
    bool IsAwaitingAnswer() const;
    /// Blocks until no answer is owed, or for `limit` at most, and tells whether none is. It raises nothing.
    bool Wait(std::chrono::milliseconds limit);

    bool Connect(RelaySettings settings);
    /// `onDisconnected` follows with that cause. False when already disconnected or disconnecting.
    bool Disconnect(DisconnectCause cause = DisconnectCause::DisconnectByClientLogic);
    /// Whether the client is disconnected, from a room that it did not leave on purpose.
    bool CanRejoin() const;
    /// Ends in `onJoinedRoom`, in `onJoinRoomFailed` when the place is gone, or in `onDisconnected`, after which it may
    /// be tried again. `onConnectedToMaster` is not raised.
    bool ReconnectAndRejoin();

    /// Joins the oldest room of that lobby and size that has a place and reserves all of `expectedUsers`, or else
    /// creates one, in one step.
    bool JoinRandomOrCreateRoom(RoomOptions options);
    bool CreateRoom(RoomOptions options);
    bool JoinRoom(std::string name);

    bool SetRoomProperties(Properties changes);
    bool SetRoomVisible(bool visible);
    bool SetRoomOpen(bool open);
    bool SetExpectedUsers(std::vector<std::string> userIds);
    bool SetPlayerProperties(Properties changes);
    /// Reliably, to every player of the room, the sender too.
    bool RaiseEvent(std::uint8_t code, Properties content = {});

    /// The packets of a match, for RelayTransport. They are lost while the client is in no room.
    void SendMatchPacket(const std::vector<std::uint8_t>& packet);
    std::optional<std::vector<std::uint8_t>> TakeMatchPacket();

    RelayState State() const { return state; }
    bool IsConnected() const { return state != RelayState::Disconnected; }
    bool InRoom() const { return room.has_value(); }
    bool IsMasterClient() const { return room && room->masterNumber == localNumber; }
    bool IsLocal(const RoomPlayer& player) const { return player.number == localNumber; }
    /// These three are null outside a room, and good until the next Service().
    const Room* CurrentRoom() const { return room ? &*room : nullptr; }
    const RoomPlayer* LocalPlayer() const;
    /// The first player who is not the local one; null when alone.
    const RoomPlayer* OtherPlayer() const;

    const std::string& UserId() const { return userId; }
    const std::string& Nickname() const { return settings.nickname; }
    const std::string& Region() const { return region; }
    /// On the whole relay, as of the last change in this client's room.
    int PlayersInRooms() const { return playersInRooms; }
    std::chrono::milliseconds Ping() const;

    Event<> onConnected;
    /// Only without a fixed region. The best comes first.
    Event<const std::vector<RelayRegion>&> onRegionListReceived;
    /// The relay has accepted the player; rooms may be joined.
    Event<> onConnectedToMaster;
    Event<DisconnectCause> onDisconnected;

    /// Just before `onJoinedRoom`.
    Event<> onCreatedRoom;
    /// `LocalPlayer()->hasRejoined` tells a rejoin.
    Event<> onJoinedRoom;
    Event<RelayError> onCreateRoomFailed;
    Event<RelayError> onJoinRoomFailed;
    Event<RelayError> onJoinRandomFailed;
    /// Just before `onDisconnected`, when the client left its room on purpose.
    Event<> onLeftRoom;

    /// `hasRejoined` tells a rejoin.
    Event<const RoomPlayer&> onPlayerEnteredRoom;
    /// Once, as soon as the player leaves or is dropped.
    Event<const RoomPlayer&> onPlayerLeftRoom;
    /// The new master, just before `onPlayerLeftRoom`.
    Event<const RoomPlayer&> onMasterClientSwitched;
    /// With the changed properties, which are none when a flag or the reservations changed.
    Event<const Properties&> onRoomPropertiesUpdate;
    Event<const RoomPlayer&, const Properties&> onPlayerPropertiesUpdate;
    Event<const RoomEvent&> onEvent;

private:
    struct LinkUp {};
    using Arrival = std::variant<LinkUp, relay::Notice, DisconnectCause>;
    using FailureEvent = Event<RelayError> RelayClient::*;

    bool Open();
    bool Send(const relay::Request& request);
    void SendLeave();
    bool Enter(const relay::Request& request, FailureEvent onFailure);
    bool SendInRoom(const relay::Request& request);
    void Collect();
    void CollectNotice(const std::vector<std::uint8_t>& packet);
    void Answer(const relay::Challenge& challenge);
    void Move(const relay::Moved& moved);

    void Handle(LinkUp);
    void Handle(const relay::Notice& notice);
    void Handle(DisconnectCause cause);
    void On(const relay::Answer& answer);
    void On(const relay::Welcome& welcome);
    void On(const relay::Census& census);
    void On(const relay::Joined& joined);
    void On(const relay::PlayerEntered& entered);
    void On(const relay::PlayerLeft& left);
    void On(const relay::RoomChange& change);
    void On(const relay::PlayerChange& change);
    void On(const RoomEvent& event);
    /// Answered as they arrive, in Collect().
    void On(const relay::Challenge&) {}
    void On(const relay::Moved&) {}
    void On(const relay::Farewell& farewell) { farewellCause = farewell.cause; }

    RelaySettings settings;
    std::unique_ptr<RelayConnection> connection;
    /// From the relay's challenge on.
    std::optional<relay::Seal> seal;
    RelayState state = RelayState::Disconnected;
    std::optional<DisconnectCause> askedCause;
    /// What the relay said, over the connection that it proved, just before it ended it.
    std::optional<DisconnectCause> farewellCause;
    std::deque<Arrival> arrivals;
    std::deque<std::vector<std::uint8_t>> matchPackets;
    int answersOwed = 0;
    bool linkEnded = false;
    FailureEvent onEntryFailed = nullptr;
    /// The request that the state `Joining` waits on, and where the relay has sent the client since.
    std::optional<relay::Request> entry;
    std::optional<relay::Request> entryAfterMove;
    int moves = 0;
    /// Counts the connections, so that what comes from one that has been replaced is not heard.
    int links = 0;

    std::string userId;
    std::string region;
    int playersInRooms = 0;
    std::optional<Room> room;
    std::int32_t localNumber = 0;
    /// The room that the client was dropped from.
    std::optional<std::string> roomToRejoin;
};

}  // namespace vandoria::online

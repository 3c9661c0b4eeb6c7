/*
 * Runs the client's side of the relay protocol, from the connect through entering a room to the
 * traffic inside it. `Collect` drains the connection: it answers a challenge or follows a move at
 * once, puts match packets in their own queue, and leaves the rest in `arrivals` for `Service` to
 * handle. Requests go out through `Send`, which needs the seal made in `Answer`. `answersOwed`
 * counts the replies still due, which is what `Wait` waits for, and `links` tells one connection
 * from the next.
 */
#include "platform/online/relay/client/RelayClient.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/lockstep/network/Codec.h"
#include "platform/online/relay/client/RelayConnection.h"

namespace vandoria::online {
namespace {

constexpr std::size_t kMatchPacketsKept = 64;
constexpr std::chrono::microseconds kWaitStep{200};
/// The relay sends a client once to the room, or to a thread with places; a few more are a race with other players.
constexpr int kMostMoves = 4;

relay::Hello HelloFor(const RelaySettings& settings, std::vector<std::uint8_t> nonce) {
    return {.userId = settings.userId,
            .ticket = std::string(relay::TicketOf(settings.token)),
            .nonce = std::move(nonce),
            .nickname = settings.nickname,
            .appVersion = settings.appVersion,
            .region = settings.fixedRegion};
}

}  // namespace

RelayClient::RelayClient() = default;

RelayClient::~RelayClient() {
    SendLeave();
}

void RelayClient::Service() {
    Collect();
    // Taken before any handler runs. A listener may destroy this client, so the loop asks `life`
    // before it touches a member again.
    const Lifetime life = Life();
    // Counted first: what a listener's Wait() collects belongs to the next frame.
    for (std::size_t due = arrivals.size(); life.IsAlive() && due > 0 && !arrivals.empty(); --due) {
        // Moved out and removed before it is handled, so that a listener that adds to the queue or
        // calls `Service` again cannot disturb it or meet it twice.
        const Arrival arrival = std::move(arrivals.front());
        arrivals.pop_front();
        std::visit([this](const auto& what) { Handle(what); }, arrival);
    }
}

void RelayClient::Collect() {
    if (!connection) return;
    // A notice can make the client move, which opens a new connection and raises `links`. What is
    // left of the old connection's events is then dropped.
    const int link = links;
    for (relay::PeerEvent& event : connection->Take()) {
        if (link != links) return;
        if (event.kind == relay::PeerEvent::Kind::Connected) {
            arrivals.emplace_back(LinkUp{});
        } else if (event.kind == relay::PeerEvent::Kind::Disconnected) {
            arrivals.emplace_back(event.cause);
            // Set at once, while the cause waits for `Service`, so that `Wait` does not go on
            // waiting for answers from a dead link.
            linkEnded = true;
        } else if (event.channel == relay::Channel::Control) {
            CollectNotice(event.packet);
        } else {
            // With 64 packets waiting, the next one pushes out the oldest.
            if (matchPackets.size() == kMatchPacketsKept) matchPackets.pop_front();
            matchPackets.push_back(std::move(event.packet));
        }
    }
}

void RelayClient::CollectNotice(const std::vector<std::uint8_t>& packet) {
    std::optional<relay::Notice> notice = lockstep::Decode<relay::Notice>(packet);
    if (!notice) {
        Disconnect(DisconnectCause::ProtocolError);
        return;
    }
    if (const auto* challenge = std::get_if<relay::Challenge>(&*notice)) return Answer(*challenge);
    if (const auto* moved = std::get_if<relay::Moved>(&*notice)) return Move(*moved);
    // At once, so that Wait() sees the entry through.
    if (std::holds_alternative<relay::Welcome>(*notice) && entryAfterMove) Send(*std::exchange(entryAfterMove, {}));
    // The test keeps an answer nobody asked for from taking the count below zero.
    if (std::holds_alternative<relay::Answer>(*notice) && answersOwed > 0) --answersOwed;
    arrivals.emplace_back(std::move(*notice));
}

/// The Hello leaves at once, so that Wait() sees the connect through. The token itself never leaves.
void RelayClient::Answer(const relay::Challenge& challenge) {
    // A link has one challenge: `Open` clears the seal, and a second challenge finds it set.
    if (seal || challenge.nonce.size() != relay::kNonceBytes) {
        Disconnect(DisconnectCause::ProtocolError);
        return;
    }
    std::vector<std::uint8_t> nonce = relay::FreshNonce();
    // The seal needs both nonces and must exist before the Hello, because `Send` refuses to work
    // without it.
    seal.emplace(settings.token, challenge.nonce, nonce);
    connection->Secure(seal->LinkKey());
    // `Open` counted the challenge as the one thing owed. That is settled here, and `Send` then
    // counts the Hello, so the total is 1 again.
    answersOwed = 0;
    if (!Send(HelloFor(settings, std::move(nonce)))) Disconnect(DisconnectCause::ProtocolError);
}

/// Another of the relay's ports holds the room or has places: the client greets there and asks again, and the game
/// hears nothing of it but the outcome.
void RelayClient::Move(const relay::Moved& moved) {
    // `Enter` sets `moves` to 0, so one entry follows four moves and the fifth ends the link. The
    // count comes last in the test and rises only while an entry is under way.
    if (state != RelayState::Joining || !entry || ++moves > kMostMoves) {
        Disconnect(DisconnectCause::ProtocolError);
        return;
    }
    // With a room name the client joins that room; without one it repeats its original request.
    // `CollectNotice` sends this once the new port's Welcome comes.
    entryAfterMove = moved.roomName.empty() ? *entry : relay::JoinRoom{moved.roomName, true};
    // Later connects of this client, a rejoin too, come here at once.
    settings.relay.port = moved.port;
    // If opening fails, the old connection is still in place, so `Disconnect` has something to
    // close.
    if (!Open()) {
        Disconnect(DisconnectCause::Unreachable);
        return;
    }
    // `Open` has set `Connecting`; this puts back the state of an entry that is still going on.
    state = RelayState::Joining;
}

// A closing link is awaited even when no answers are owed, until its end has been collected.
bool RelayClient::IsAwaitingAnswer() const {
    return connection && !linkEnded && (answersOwed > 0 || state == RelayState::Disconnecting);
}

bool RelayClient::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Collects before it looks at the clock, so a limit of 0 still takes in what has arrived.
    // Nothing is handled here: listeners hear of it in `Service`.
    for (Collect(); IsAwaitingAnswer(); Collect()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kWaitStep);
    }
    return true;
}

// A refused call changes nothing. An accepted one gives up the room that could have been rejoined,
// even if the connection then cannot be opened.
bool RelayClient::Connect(RelaySettings wanted) {
    if (IsConnected() || wanted.relay.host.empty() || wanted.relay.port <= 0) return false;
    settings = std::move(wanted);
    roomToRejoin.reset();
    return Open();
}

bool RelayClient::CanRejoin() const {
    return !IsConnected() && roomToRejoin;
}

// Uses the settings of the last connect, with the port that a move may have put there.
bool RelayClient::ReconnectAndRejoin() {
    return CanRejoin() && Open();
}

bool RelayClient::Open() {
    try {
        // Created before anything else changes, so a failure leaves the state, the seal and the
        // counters as they were.
        connection = std::make_unique<RelayConnection>(settings.relay, settings.timeout);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot connect to the relay: {}", error.what());
        return false;
    }
    ++links;
    state = RelayState::Connecting;
    seal.reset();
    farewellCause.reset();
    // The relay speaks first, and its challenge is the one thing owed.
    answersOwed = 1;
    linkEnded = false;
    return true;
}

bool RelayClient::Disconnect(DisconnectCause cause) {
    // Comes before the early return, so leaving by choice gives up the rejoin even when the link
    // is already down. Other causes leave the room available to `ReconnectAndRejoin`.
    if (cause == DisconnectCause::DisconnectByClientLogic) roomToRejoin.reset();
    if (!IsConnected() || state == RelayState::Disconnecting) return false;
    // Must come before the state changes, since `SendLeave` acts only while joining or joined.
    if (cause == DisconnectCause::DisconnectByClientLogic) SendLeave();
    state = RelayState::Disconnecting;
    askedCause = cause;
    connection->Close(cause);
    return true;
}

bool RelayClient::Send(const relay::Request& request) {
    const lockstep::Bytes packet = lockstep::Encode(request);
    // The limit applies to the encoded request, before the seal wraps it.
    if (packet.empty() || packet.size() > relay::kLargestRequest) {
        Log::Error("A request to the relay is over its limit of {} bytes, and is not sent", relay::kLargestRequest);
        return false;
    }
    if (!seal) return false;
    connection->Send(relay::Channel::Control, seal->Wrap(relay::Channel::Control, packet));
    ++answersOwed;
    return true;
}

/// The relay believes no cause that an ending names, for anyone could forge one; only a sealed request gives up the
/// place at once. It goes ahead of the ending on the same ordered channel.
void RelayClient::SendLeave() {
    if (connection && (state == RelayState::Joining || state == RelayState::Joined)) Send(relay::LeaveRoom{});
}

// Entering starts from `ConnectedToMaster` alone, so a second entry is refused while one is under
// way. `onFailure` names the event that belongs to this kind of entry, and the request is kept so
// that a move can repeat it.
bool RelayClient::Enter(const relay::Request& request, FailureEvent onFailure) {
    if (state != RelayState::ConnectedToMaster || !Send(request)) return false;
    state = RelayState::Joining;
    onEntryFailed = onFailure;
    entry = request;
    moves = 0;
    return true;
}

bool RelayClient::JoinRandomOrCreateRoom(RoomOptions options) {
    return Enter(relay::JoinOrCreateRoom{std::move(options)}, &RelayClient::onJoinRandomFailed);
}

bool RelayClient::CreateRoom(RoomOptions options) {
    return Enter(relay::CreateRoom{std::move(options)}, &RelayClient::onCreateRoomFailed);
}

bool RelayClient::JoinRoom(std::string name) {
    return Enter(relay::JoinRoom{std::move(name)}, &RelayClient::onJoinRoomFailed);
}

bool RelayClient::SendInRoom(const relay::Request& request) {
    return state == RelayState::Joined && Send(request);
}

// Names just the part that changes; the rest of the `RoomChange` stays at its defaults. The
// visibility, openness and expected users are changed in the same way.
bool RelayClient::SetRoomProperties(Properties changes) {
    return SendInRoom(relay::RoomChange{.properties = std::move(changes)});
}

bool RelayClient::SetRoomVisible(bool visible) {
    return SendInRoom(relay::RoomChange{.visible = visible});
}

bool RelayClient::SetRoomOpen(bool open) {
    return SendInRoom(relay::RoomChange{.open = open});
}

bool RelayClient::SetExpectedUsers(std::vector<std::string> userIds) {
    return SendInRoom(relay::RoomChange{.expectedUsers = std::move(userIds)});
}

bool RelayClient::SetPlayerProperties(Properties changes) {
    return SendInRoom(relay::PlayerChange{.properties = std::move(changes)});
}

bool RelayClient::RaiseEvent(std::uint8_t code, Properties content) {
    return SendInRoom(RoomEvent{.code = code, .content = std::move(content)});
}

// Outside a room the packet is dropped without a word. No answer is counted for it, so `Wait` does
// not wait on match traffic.
void RelayClient::SendMatchPacket(const std::vector<std::uint8_t>& packet) {
    if (state != RelayState::Joined || !seal) return;
    connection->Send(relay::Channel::Match, seal->Wrap(relay::Channel::Match, packet));
}

// Gives the oldest packet first. Call it until it returns nothing to empty the queue.
std::optional<std::vector<std::uint8_t>> RelayClient::TakeMatchPacket() {
    if (matchPackets.empty()) return std::nullopt;
    std::vector<std::uint8_t> packet = std::move(matchPackets.front());
    matchPackets.pop_front();
    return packet;
}

const RoomPlayer* RelayClient::LocalPlayer() const {
    return room ? room->FindPlayer(localNumber) : nullptr;
}

// The first player in the list who is not the local one, or null when he is alone. The pointer
// leads into `room`, so do not keep it across changes to the room.
const RoomPlayer* RelayClient::OtherPlayer() const {
    if (!room) return nullptr;
    const auto other = std::ranges::find_if(room->players, [this](const auto& player) { return !IsLocal(player); });
    return other == room->players.end() ? nullptr : &*other;
}

// Zero means that there is no connection, not necessarily a fast one.
std::chrono::milliseconds RelayClient::Ping() const {
    return connection ? connection->RoundTrip() : std::chrono::milliseconds{};
}

}  // namespace vandoria::online

#include "server/relay/Switchboard.h"

#include <algorithm>
#include <utility>

#include "platform/base/Strings.h"

namespace vandoria::server {
namespace {

using namespace std::chrono_literals;
using namespace online;

constexpr std::size_t kMostVisitors = 1024;
constexpr std::size_t kMostRooms = 2 * kMostVisitors;
constexpr auto kDropTimeout = 5s;
constexpr auto kMatchWait = 2ms;
constexpr auto kIdleWait = 20ms;
/// Matches move on at least this often, however many packets are waiting.
constexpr auto kLongestBatch = 2ms;

constexpr char kBestRegion[] = "eu";
constexpr std::size_t kLongestGreetingField = 256;
constexpr double kSecondsToGreet = 60;

constexpr double kFullAllowance = 512 * 1024;
constexpr double kAllowancePerSecond = 32 * 1024;
constexpr double kCostOfRequest = 256;

bool IsSound(const relay::Hello& hello) {
    return hello.protocolVersion == relay::kProtocolVersion &&
           std::max({hello.nickname.size(), hello.appVersion.size(), hello.region.size()}) <= kLongestGreetingField;
}

}  // namespace

Switchboard::Switchboard(relay::UdpAddress address, TokenCheck checkToken, MatchDecided onDecided)
    : host({address, kMostVisitors, relay::kLargestRequest, kDropTimeout}),
      checkToken(std::move(checkToken)),
      onDecided(std::move(onDecided)) {}

Switchboard::~Switchboard() {
    host.AbortAll(DisconnectCause::DisconnectByServerLogic);
}

void Switchboard::Serve() {
    auto event = host.Poll(std::ranges::any_of(rooms, &RelayRoom::HasMatch) ? kMatchWait : kIdleWait);
    const std::scoped_lock lock(serving);
    const auto batchEnd = Clock::now() + kLongestBatch;
    for (; event; event = Clock::now() < batchEnd ? host.Poll() : std::nullopt) Handle(*event);

    const auto now = Clock::now();
    Advance(std::chrono::duration<double>(now - std::exchange(lastAdvance, now)).count());
}

std::optional<std::uint64_t> Switchboard::RoomOf(const std::string& userId, const std::string& name) const {
    const std::scoped_lock lock(serving);
    const auto room =
        std::find_if(rooms.rbegin(), rooms.rend(), [&](const auto& room) { return room.Seats(userId, name); });
    return room == rooms.rend() ? std::nullopt : std::optional(room->Serial());
}

void Switchboard::Handle(const relay::PeerEvent& event) {
    const auto known = visitors.find(event.peer);
    if (event.kind == relay::PeerEvent::Kind::Received) {
        if (known == visitors.end() || known->second.dismissed) return;
        Visitor& visitor = known->second;
        if (event.channel == relay::Channel::Control) return HandleRequest(visitor, event.packet);
        if (visitor.room) visitor.room->ReceiveMatchPacket(visitor, event.packet);
        return;
    }
    if (known != visitors.end()) {
        LeaveRoom(known->second, event.cause != DisconnectCause::DisconnectByClientLogic);
        visitors.erase(known);
    }
    if (event.kind == relay::PeerEvent::Kind::Connected) {
        visitors.emplace(event.peer, Visitor{.host = host, .peer = event.peer, .allowance = kFullAllowance});
    }
}

void Switchboard::HandleRequest(Visitor& visitor, std::span<const std::uint8_t> packet) {
    visitor.allowance -= kCostOfRequest + static_cast<double>(packet.size());
    if (visitor.allowance < 0) return Dismiss(visitor, DisconnectCause::DisconnectByServerLogic);

    const auto request = lockstep::Decode<relay::Request>(packet);
    const bool greets = request && std::holds_alternative<relay::Hello>(*request);
    if (!request || greets != visitor.userId.empty()) return Dismiss(visitor, DisconnectCause::ProtocolError);
    const RelayError error = std::visit([&](const auto& kind) { return Perform(visitor, kind); }, *request);
    if (!visitor.dismissed) visitor.Tell(relay::Answer{error});
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::Hello& hello) {
    const std::optional<std::string> userId = IsSound(hello) ? Identify(hello) : std::nullopt;
    if (!userId) {
        Dismiss(visitor, IsSound(hello) ? DisconnectCause::InvalidAuthentication : DisconnectCause::ProtocolError);
        return RelayError::InvalidRequest;
    }
    const std::string region = hello.region.empty() ? kBestRegion : hello.region;
    visitor.userId = *userId;
    visitor.nickname = EncodeUtf8(DecodeUtf8(hello.nickname));
    visitor.realm = {hello.appVersion, region};
    visitor.Tell(relay::Census{playersInRooms});
    visitor.Tell(relay::Welcome{visitor.userId, region});
    return RelayError::None;
}

std::optional<std::string> Switchboard::Identify(const relay::Hello& hello) {
    if (hello.token.empty() && hello.userId.empty()) return "guest-" + random.Guid();
    return !hello.userId.empty() && checkToken(hello.userId, hello.token) ? std::optional(hello.userId) : std::nullopt;
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::JoinOrCreateRoom& request) {
    if (visitor.room) return RelayError::InvalidRequest;
    const auto suits = [&](const RelayRoom& room) { return room.SuitsRandomJoin(visitor, request.options); };
    const auto room = std::ranges::find_if(rooms, suits);
    return room == rooms.end() ? Perform(visitor, relay::CreateRoom{request.options}) : Enter(visitor, *room);
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::CreateRoom& request) {
    RoomOptions options = request.options;
    if (visitor.room || !RelayRoom::AreValid(options, visitor.userId)) return RelayError::InvalidRequest;
    if (options.name.empty()) options.name = random.Guid();
    if (FindRoom(visitor, options.name)) return RelayError::RoomExists;
    if (rooms.size() >= kMostRooms) return RelayError::RoomFull;
    return Enter(visitor, rooms.emplace_back(++roomsMade, visitor.realm, options, onDecided));
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::JoinRoom& request) {
    if (visitor.room) return RelayError::InvalidRequest;
    if (request.rejoin) return Rejoin(visitor, request.name);
    RelayRoom* room = FindRoom(visitor, request.name);
    return room ? Enter(visitor, *room) : RelayError::RoomNotFound;
}

RelayError Switchboard::Perform(Visitor& visitor, const auto& requestToRoom) {
    return visitor.room ? visitor.room->Apply(visitor, requestToRoom) : RelayError::InvalidRequest;
}

RelayRoom* Switchboard::FindRoom(const Visitor& visitor, const std::string& name) {
    const auto room = std::ranges::find_if(rooms, [&](const auto& room) { return room.IsNamed(visitor.realm, name); });
    return room == rooms.end() ? nullptr : &*room;
}

RelayError Switchboard::Enter(Visitor& visitor, RelayRoom& room) {
    if (const RelayError error = room.CheckEntry(visitor.userId); error != RelayError::None) return error;
    CountIn(visitor, room);
    room.Enter(visitor);
    return RelayError::None;
}

RelayError Switchboard::Rejoin(Visitor& visitor, const std::string& name) {
    // The newest first: the room of an earlier rematch may still bear the same name.
    const auto keepsPlace = [&](const RelayRoom& room) { return room.KeepsPlaceFor(visitor, name); };
    const auto room = std::find_if(rooms.rbegin(), rooms.rend(), keepsPlace);
    if (room == rooms.rend()) return RelayError::RoomNotFound;
    if (Visitor* stale = room->HolderOf(visitor.userId))
        Dismiss(*stale, DisconnectCause::DisconnectByServerLogic, true);
    CountIn(visitor, *room);
    room->Rejoin(visitor);
    return RelayError::None;
}

/// Ahead of the entry itself, so that the figure is right by the time a listener hears of the newcomer.
void Switchboard::CountIn(const Visitor& newcomer, const RelayRoom& room) {
    const relay::Census census{++playersInRooms};
    newcomer.Tell(census);
    room.TellAll(census);
}

void Switchboard::LeaveRoom(Visitor& visitor, bool keepPlace) {
    RelayRoom* room = visitor.room;
    if (!room) return;
    room->Leave(visitor, keepPlace);
    room->TellAll(relay::Census{--playersInRooms});
}

void Switchboard::Dismiss(Visitor& visitor, DisconnectCause cause, bool keepPlace) {
    LeaveRoom(visitor, keepPlace);
    if (!std::exchange(visitor.dismissed, true)) host.Close(visitor.peer, cause);
}

void Switchboard::Advance(double seconds) {
    for (RelayRoom& room : rooms) {
        room.Advance(seconds);
        if (Visitor* lost = room.LostVisitor()) Dismiss(*lost, DisconnectCause::DisconnectByServerLogic);
    }
    rooms.remove_if([](const RelayRoom& room) { return room.IsAbandoned(); });

    for (auto& [peer, visitor] : visitors) {
        visitor.allowance = std::min(visitor.allowance + seconds * kAllowancePerSecond, kFullAllowance);
        visitor.secondsConnected += seconds;
        if (visitor.userId.empty() && visitor.secondsConnected > kSecondsToGreet) {
            Dismiss(visitor, DisconnectCause::ServerTimeout);
        }
    }
}

}  // namespace vandoria::server

#include "server/relay/Switchboard.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <sodium.h>

#include "platform/base/Strings.h"

namespace vandoria::server {
namespace {

using namespace std::chrono_literals;
using namespace online;

/// Greeted visitors, who have proved a token.
constexpr std::size_t kMostVisitors = 1024;
/// A player holds a place in one room at a time and may keep one in another, the room of his last match while he finds
/// a rematch; a room stands only while someone holds or keeps a place in it.
constexpr std::size_t kMostRooms = 2 * kMostVisitors;
/// Connections in any state. Many more than the places, so that strangers who connect from many addresses, or who come
/// back as fast as they are sent away, cannot keep a player from greeting: 64 addresses take a third. ENet numbers
/// fewer than 4,096.
constexpr std::size_t kMostConnections = 3 * kMostVisitors;
constexpr auto kDropTimeout = 5s;
constexpr auto kFarewellTime = 250ms;
constexpr auto kMatchWait = 2ms;
constexpr auto kIdleWait = 20ms;
/// Matches move on at least this often, however many packets are waiting.
constexpr auto kLongestBatch = 2ms;

constexpr char kBestRegion[] = "eu";
constexpr std::size_t kLongestGreetingField = 256;

/// What a message costs beyond its bytes. A runner sends a small packet for each new tick, within 5,500 bytes a second.
constexpr double kCostOfRequest = 256;
constexpr double kCostOfMatchPacket = 32;
/// ENet takes somewhat more than a request may be, so that the relay can say why it refuses one.
constexpr std::size_t kLargestPacket = 2 * (relay::kLargestRequest + relay::Seal::kOverhead);

bool IsSound(const relay::Hello& hello) {
    const std::size_t longest = std::max({hello.userId.size(), hello.ticket.size(), hello.nickname.size(),
                                          hello.appVersion.size(), hello.region.size()});
    return hello.protocolVersion == relay::kProtocolVersion && hello.nonce.size() == relay::kNonceBytes &&
           longest <= kLongestGreetingField;
}

/// From the system's randomness, so that no one can tell the next.
std::string UnpredictableGuid() {
    std::array<std::uint64_t, 2> bits{};
    randombytes_buf(bits.data(), sizeof(bits));
    const auto [high, low] = bits;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}

}  // namespace

Switchboard::Switchboard(relay::UdpAddress address, TokenSource tokenOf, const RelayLimits& limits,
                         MatchObserver* observer, RoomDirectory& directory)
    : limits(limits),
      host({.listen = address,
            .maxPeers = kMostConnections,
            .largestPacket = kLargestPacket,
            .timeout = kDropTimeout,
            .maxPeersPerAddress = static_cast<std::size_t>(std::max(limits.connectionsPerAddress, 0))}),
      tokenOf(std::move(tokenOf)),
      observer(observer),
      directory(directory),
      index(directory.shards.size()) {
    directory.shards.push_back(this);
    directory.sentAway.emplace_back();
}

Switchboard::~Switchboard() {
    constexpr auto kCause = DisconnectCause::DisconnectByServerLogic;
    for (const auto& [peer, visitor] : visitors) {
        if (!visitor.dismissed) visitor.Tell(relay::Farewell{kCause});
    }
    // Long enough for a client that is still heard to take its farewell, which the cause of ENet's ending is not.
    host.CloseAll(kCause, kFarewellTime);
}

void Switchboard::Serve() {
    auto event = host.Poll(std::ranges::any_of(rooms, &RelayRoom::HasMatch) ? kMatchWait : kIdleWait);
    const auto batchEnd = Clock::now() + kLongestBatch;
    for (; event; event = Clock::now() < batchEnd ? host.Poll() : std::nullopt) Handle(*event);

    const auto now = Clock::now();
    Advance(std::chrono::duration<double>(now - std::exchange(lastAdvance, now)).count());
}

std::optional<std::uint64_t> Switchboard::RoomOf(const std::string& userId, const std::string& name) const {
    const std::scoped_lock lock(directory.mutex);
    const auto seats = [&](const RelayRoom& room) { return room.Seats(userId, name); };
    const RelayRoom* room = Search(seats, std::greater{}).second;
    return room ? std::optional(room->Serial()) : std::nullopt;
}

/// Of every thread. Under the directory's lock.
std::pair<Switchboard*, RelayRoom*> Switchboard::Search(const auto& take, const auto& better) const {
    std::pair<Switchboard*, RelayRoom*> found{};
    for (Switchboard* shard : directory.shards) {
        for (RelayRoom& room : shard->rooms) {
            if ((!found.second || better(room.Serial(), found.second->Serial())) && take(room)) found = {shard, &room};
        }
    }
    return found;
}

void Switchboard::Handle(const relay::PeerEvent& event) {
    const auto known = visitors.find(event.peer);
    if (event.kind == relay::PeerEvent::Kind::Received) {
        if (known != visitors.end() && !known->second.dismissed) Receive(known->second, event.channel, event.packet);
        return;
    }
    const std::scoped_lock lock(directory.mutex);
    // Whatever cause it names, an ending is unsealed, and anyone who knows the address can forge one: the place waits.
    if (known != visitors.end()) {
        LeaveRoom(known->second, true);
        Release(known->second);
        visitors.erase(known);
    }
    if (event.kind == relay::PeerEvent::Kind::Connected) Admit(event.peer);
}

/// Each thread's socket holds an address to its limit too, but only the count of every thread keeps it to one limit.
/// One over it is sent away unheard.
void Switchboard::Admit(relay::PeerId peer) {
    const std::uint32_t address = host.AddressOf(peer).host;
    int& held = directory.connectionsByAddress[address];
    if (limits.connectionsPerAddress > 0 && held >= limits.connectionsPerAddress) {
        return host.Close(peer, DisconnectCause::DisconnectByServerLogic);
    }
    ++held;
    Visitor& visitor = visitors
                           .emplace(peer, Visitor{.host = host,
                                                  .peer = peer,
                                                  .address = address,
                                                  .allowance = static_cast<double>(limits.burstBytes),
                                                  .forgedAllowance = static_cast<double>(limits.forgedBurstBytes),
                                                  .nonce = relay::FreshNonce()})
                           .first->second;
    visitor.Tell(relay::Challenge{visitor.nonce});
}

void Switchboard::Release(const Visitor& visitor) {
    Forget(visitor);
    const auto held = directory.connectionsByAddress.find(visitor.address);
    if (--held->second == 0) directory.connectionsByAddress.erase(held);
}

/// Before the greeting everything counts against the allowance, and only a Hello is heard. After it, a frame that does
/// not bear the visitor's seal is not heard, and costs an allowance of its own.
void Switchboard::Receive(Visitor& visitor, relay::Channel channel, std::span<const std::uint8_t> frame) {
    const bool isRequest = channel == relay::Channel::Control;
    if (!visitor.seal) {
        const std::scoped_lock lock(directory.mutex);
        if (Charge(visitor, channel, frame.size()) && isRequest) Greet(visitor, frame);
        return;
    }
    const auto message = visitor.seal->Open(channel, frame);
    if (!message) return ChargeForgery(visitor, frame.size());
    if (!Charge(visitor, channel, frame.size())) return;
    if (isRequest) return HandleRequest(visitor, *message);
    if (visitor.room) Play(visitor, *message);
}

/// A room's first packet seats its members, whom another thread may be joining; after it no other thread changes it.
void Switchboard::Play(Visitor& visitor, std::span<const std::uint8_t> packet) {
    std::unique_lock lock(directory.mutex, std::defer_lock);
    if (!visitor.room->HasMatch()) lock.lock();
    visitor.room->ReceiveMatchPacket(visitor, packet);
}

bool Switchboard::Charge(Visitor& visitor, relay::Channel channel, std::size_t bytes) {
    const double cost = channel == relay::Channel::Control ? kCostOfRequest : kCostOfMatchPacket;
    visitor.allowance -= cost + static_cast<double>(bytes);
    if (visitor.allowance >= 0) return true;
    Dismiss(visitor, DisconnectCause::DisconnectByServerLogic);
    return false;
}

/// Checking a seal costs the relay as much as hearing a message. The frame may be a stranger's from a spoofed address,
/// so the connection is sent away with its place kept.
void Switchboard::ChargeForgery(Visitor& visitor, std::size_t bytes) {
    ++forged;
    visitor.forgedAllowance -= kCostOfMatchPacket + static_cast<double>(bytes);
    if (visitor.forgedAllowance < 0) Dismiss(visitor, DisconnectCause::ProtocolError, true);
}

/// The first frame must be a Hello, sealed with the key that its token gives.
void Switchboard::Greet(Visitor& visitor, std::span<const std::uint8_t> frame) {
    const auto message = relay::Seal::MessageOf(frame);
    const auto request = message ? lockstep::Decode<relay::Request>(*message) : std::nullopt;
    const relay::Hello* hello = request ? std::get_if<relay::Hello>(&*request) : nullptr;
    if (!hello || !IsSound(*hello)) return Dismiss(visitor, DisconnectCause::ProtocolError);

    const std::optional<std::string> token = TokenFor(*hello);
    std::optional<relay::Seal> seal;
    if (token) seal.emplace(*token, visitor.nonce, hello->nonce);
    if (!seal || !seal->Open(relay::Channel::Control, frame)) {
        return Dismiss(visitor, DisconnectCause::InvalidAuthentication);
    }

    const std::string region = hello->region.empty() ? kBestRegion : hello->region;
    host.Secure(visitor.peer, seal->LinkKey());
    visitor.seal = std::move(seal);
    visitor.userId = hello->userId.empty() ? "guest-" + UnpredictableGuid() : hello->userId;
    visitor.nickname = EncodeUtf8(DecodeUtf8(hello->nickname));
    visitor.realm = {hello->appVersion, region};
    visitor.greeting = ++directory.greetings;
    MakeWayFor(visitor);
    if (visitor.dismissed) return;
    if (PlacesTaken() > kMostVisitors) return Dismiss(visitor, DisconnectCause::DisconnectByServerLogic);
    visitor.Tell(relay::Census{directory.playersInRooms});
    visitor.Tell(relay::Welcome{visitor.userId, region});
    visitor.Tell(relay::Answer{});
}

/// A guest's key comes from an empty token, which proves nothing: a guest is whoever holds the connection.
std::optional<std::string> Switchboard::TokenFor(const relay::Hello& hello) const {
    if (hello.userId.empty() && hello.ticket.empty()) return limits.allowGuests ? std::optional("") : std::nullopt;
    return hello.userId.empty() ? std::nullopt : tokenOf(hello.userId, hello.ticket);
}

/// The newest greetings stay, on whichever thread: a player back on a new connection must not be shut out by the old
/// one, which the relay may not have found silent yet. An old one keeps its place for his rejoin. Under the
/// directory's lock.
void Switchboard::MakeWayFor(const Visitor& newcomer) {
    std::vector<Greeting>& greeted = directory.greetedByPlayer[newcomer.userId];
    greeted.push_back({index, newcomer.peer, newcomer.greeting});
    const std::size_t most = static_cast<std::size_t>(std::max(limits.connectionsPerPlayer, 0));
    if (greeted.size() <= most) return;
    const std::vector<Greeting> oldest(greeted.begin(), greeted.end() - static_cast<std::ptrdiff_t>(most));
    greeted.erase(greeted.begin(), greeted.end() - static_cast<std::ptrdiff_t>(most));
    if (greeted.empty()) directory.greetedByPlayer.erase(newcomer.userId);
    for (const Greeting& old : oldest) {
        if (old.shard == index) {
            SendAway(old);
        } else {
            directory.sentAway[old.shard].push_back(old);
        }
    }
}

/// Its place waits for the rejoin. The connection may have ended since, and its number gone to another.
void Switchboard::SendAway(const Greeting& greeting) {
    const auto found = visitors.find(greeting.peer);
    if (found == visitors.end() || found->second.greeting != greeting.serial) return;
    Dismiss(found->second, DisconnectCause::DisconnectByServerLogic, true);
}

/// Once it is no longer heard.
void Switchboard::Forget(const Visitor& visitor) {
    if (!visitor.seal) return;
    const std::scoped_lock lock(directory.mutex);
    const auto greeted = directory.greetedByPlayer.find(visitor.userId);
    if (greeted == directory.greetedByPlayer.end()) return;
    std::erase(greeted->second, Greeting{index, visitor.peer, visitor.greeting});
    if (greeted->second.empty()) directory.greetedByPlayer.erase(greeted);
}

/// By greeted visitors who are still heard.
std::size_t Switchboard::PlacesTaken() const {
    return std::ranges::count_if(visitors,
                                 [](const auto& entry) { return entry.second.seal && !entry.second.dismissed; });
}

void Switchboard::HandleRequest(Visitor& visitor, std::span<const std::uint8_t> message) {
    const std::scoped_lock lock(directory.mutex);
    if (message.size() > relay::kLargestRequest) return visitor.Tell(relay::Answer{RelayError::RequestTooLarge});
    const auto request = lockstep::Decode<relay::Request>(message);
    if (!request) return Dismiss(visitor, DisconnectCause::ProtocolError);
    const RelayError error = std::visit([&](const auto& kind) { return Perform(visitor, kind); }, *request);
    // A request sent elsewhere is answered there: here an answer would tell a room made or joined that is not.
    if (!visitor.dismissed && !std::exchange(visitor.moved, false)) visitor.Tell(relay::Answer{error});
}

/// The greeting is over.
RelayError Switchboard::Perform(Visitor& visitor, const relay::Hello&) {
    Dismiss(visitor, DisconnectCause::ProtocolError);
    return RelayError::InvalidRequest;
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::JoinOrCreateRoom& request) {
    if (visitor.room) return RelayError::InvalidRequest;
    const auto suits = [&](const RelayRoom& room) { return room.SuitsRandomJoin(visitor, request.options); };
    const auto [shard, room] = Search(suits, std::less{});
    return room ? Enter(visitor, *shard, *room) : Perform(visitor, relay::CreateRoom{request.options});
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::CreateRoom& request) {
    RoomOptions options = request.options;
    if (visitor.room || !RelayRoom::AreValid(options, visitor.userId)) return RelayError::InvalidRequest;
    if (options.name.empty()) options.name = UnpredictableGuid();
    if (FindRoom(visitor, options.name).second) return RelayError::RoomExists;
    if (HoldsMostRooms(visitor.userId) || AddressMadeMostRooms(visitor.address)) return RelayError::TooManyRooms;
    if (FreePlaces() < options.maxPlayers) return SendToRoomiest(visitor, options.maxPlayers);
    if (rooms.size() >= kMostRooms) return RelayError::RoomFull;
    if (!TakeRoomAllowance(visitor.userId)) return RelayError::TooManyRooms;
    RelayRoom& room = rooms.emplace_back(++directory.roomsMade, visitor, options, limits.leastPlaceSeconds, observer);
    placesHeld += room.Places();
    return Enter(visitor, room);
}

/// Past every thread's places the relay makes no more rooms, and keeps each match it holds whole.
RelayError Switchboard::SendToRoomiest(Visitor& visitor, int places) {
    const auto roomiest = std::ranges::max_element(directory.shards, {}, &Switchboard::FreePlaces);
    if ((*roomiest)->FreePlaces() < places) return RelayError::RoomFull;
    return Send(visitor, **roomiest);
}

RelayError Switchboard::Send(Visitor& visitor, const Switchboard& shard, const std::string& roomName) {
    visitor.Tell(relay::Moved{static_cast<std::uint16_t>(shard.Port()), roomName});
    visitor.moved = true;
    return RelayError::None;
}

RelayError Switchboard::Perform(Visitor& visitor, const relay::JoinRoom& request) {
    if (visitor.room) return RelayError::InvalidRequest;
    if (request.rejoin) return Rejoin(visitor, request.name);
    const auto [shard, room] = FindRoom(visitor, request.name);
    return room ? Enter(visitor, *shard, *room) : RelayError::RoomNotFound;
}

/// The one way to give up a place at once, as only the player can seal it.
RelayError Switchboard::Perform(Visitor& visitor, const relay::LeaveRoom&) {
    if (!visitor.room) return RelayError::InvalidRequest;
    LeaveRoom(visitor, false);
    return RelayError::None;
}

RelayError Switchboard::Perform(Visitor& visitor, const auto& requestToRoom) {
    return visitor.room ? visitor.room->Apply(visitor, requestToRoom) : RelayError::InvalidRequest;
}

std::pair<Switchboard*, RelayRoom*> Switchboard::FindRoom(const Visitor& visitor, const std::string& name) const {
    return Search([&](const RelayRoom& room) { return room.IsNamed(visitor.realm, name); }, std::less{});
}

/// Counted by player, kept places too: rooms outlive connections, and one player must not fill the relay's table.
bool Switchboard::HoldsMostRooms(const std::string& userId) const {
    int held = 0;
    for (const Switchboard* shard : directory.shards) {
        held += std::ranges::count_if(shard->rooms, [&](const RelayRoom& room) { return room.HasPlaceFor(userId); });
    }
    return held >= limits.roomsPerPlayer;
}

/// Accounts cost little, so their rooms are counted by where they come from too, on every thread.
bool Switchboard::AddressMadeMostRooms(std::uint32_t address) const {
    long made = 0;
    for (const Switchboard* shard : directory.shards) {
        made += std::ranges::count(shard->rooms, address, &RelayRoom::MakerAddress);
    }
    return made >= limits.roomsPerAddress;
}

bool Switchboard::TakeRoomAllowance(const std::string& userId) {
    double& allowance = directory.roomAllowances.try_emplace(userId, limits.roomsPerPlayerPerMinute).first->second;
    if (allowance < 1) return false;
    allowance -= 1;
    return true;
}

/// A room of another thread holds the place for him, and he is sent there to take it.
RelayError Switchboard::Enter(Visitor& visitor, Switchboard& shard, RelayRoom& room) {
    if (&shard == this) return Enter(visitor, room);
    if (const RelayError error = room.CheckEntry(visitor.userId); error != RelayError::None) return error;
    if (!room.HasPlaceFor(visitor.userId) && HoldsMostRooms(visitor.userId)) return RelayError::TooManyRooms;
    room.Reserve(visitor);
    return Send(visitor, shard, room.Name());
}

RelayError Switchboard::Enter(Visitor& visitor, RelayRoom& room) {
    if (const RelayError error = room.CheckEntry(visitor.userId); error != RelayError::None) return error;
    // A place held for him already counts among his rooms.
    if (!room.HasPlaceFor(visitor.userId) && HoldsMostRooms(visitor.userId)) return RelayError::TooManyRooms;
    CountIn(visitor, room);
    room.Enter(visitor);
    return RelayError::None;
}

RelayError Switchboard::Rejoin(Visitor& visitor, const std::string& name) {
    // The newest first: the room of an earlier rematch may still bear the same name.
    const auto keepsPlace = [&](const RelayRoom& room) { return room.KeepsPlaceFor(visitor, name); };
    const auto [shard, room] = Search(keepsPlace, std::greater{});
    if (!room) return RelayError::RoomNotFound;
    if (shard != this) return Send(visitor, *shard, name);
    if (Visitor* stale = room->HolderOf(visitor.userId))
        Dismiss(*stale, DisconnectCause::DisconnectByServerLogic, true);
    CountIn(visitor, *room);
    room->Rejoin(visitor);
    return RelayError::None;
}

/// Ahead of the entry itself, so that the figure is right by the time a listener hears of the newcomer.
void Switchboard::CountIn(const Visitor& newcomer, const RelayRoom& room) {
    const relay::Census census{++directory.playersInRooms};
    newcomer.Tell(census);
    room.TellAll(census);
}

void Switchboard::LeaveRoom(Visitor& visitor, bool keepPlace) {
    RelayRoom* room = visitor.room;
    if (!room) return;
    const std::scoped_lock lock(directory.mutex);
    room->Leave(visitor, keepPlace);
    room->TellAll(relay::Census{--directory.playersInRooms});
}

void Switchboard::Dismiss(Visitor& visitor, DisconnectCause cause, bool keepPlace) {
    LeaveRoom(visitor, keepPlace);
    if (std::exchange(visitor.dismissed, true)) return;
    Forget(visitor);
    visitor.Tell(relay::Farewell{cause});
    host.Close(visitor.peer, cause);
}

void Switchboard::Advance(double seconds) {
    Keep(seconds);
    for (RelayRoom& room : rooms) {
        room.Play(seconds);
        if (Visitor* lost = room.LostVisitor()) Dismiss(*lost, DisconnectCause::DisconnectByServerLogic);
    }
}

/// What changes rooms and visitors with time, but not the matches.
void Switchboard::Keep(double seconds) {
    const std::scoped_lock lock(directory.mutex);
    for (const Greeting& greeting : std::exchange(directory.sentAway[index], {})) SendAway(greeting);
    for (RelayRoom& room : rooms) room.Keep(seconds);
    std::erase_if(rooms, [this](const RelayRoom& room) {
        if (room.IsAbandoned()) placesHeld -= room.Places();
        return room.IsAbandoned();
    });

    // One thread is enough to refill them.
    const double mostRooms = limits.roomsPerPlayerPerMinute;
    auto& allowances = directory.roomAllowances;
    for (auto entry = allowances.begin(); index == 0 && entry != allowances.end();) {
        entry->second += seconds * mostRooms / 60;
        entry = entry->second >= mostRooms ? allowances.erase(entry) : std::next(entry);
    }

    for (auto& [peer, visitor] : visitors) {
        visitor.allowance =
            std::min(visitor.allowance + seconds * limits.bytesPerSecond, static_cast<double>(limits.burstBytes));
        visitor.forgedAllowance = std::min(visitor.forgedAllowance + seconds * limits.forgedBytesPerSecond,
                                           static_cast<double>(limits.forgedBurstBytes));
        visitor.secondsConnected += seconds;
        if (!visitor.seal && visitor.secondsConnected > limits.secondsToGreet) {
            Dismiss(visitor, DisconnectCause::ServerTimeout);
        }
    }
}

}  // namespace vandoria::server

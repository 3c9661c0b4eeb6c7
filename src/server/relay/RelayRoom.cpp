/*
 * Keeps one room's members, tells them of each change and carries the packets of its match.
 * `members` holds everyone with a place, present or dropped, while `room.players` lists only those
 * present; `Admit` and `Leave` keep the two in step. A player comes in through `Enter`, or through
 * `Reserve` or a drop and then `Rejoin`. The first match packet fixes the slots, and `Play` then
 * moves the match on. The entry methods check nothing themselves, so callers ask `CheckEntry` or
 * `KeepsPlaceFor` first.
 */
#include "server/relay/RelayRoom.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vandoria::server {
namespace {

using namespace online;

constexpr int kTicksPerSecond = 60;
constexpr std::size_t kMostPlayers = 8;
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kMostProperties = 128;
constexpr std::size_t kMostPropertyBytes = 48 * 1024;
constexpr double kLongestPlayerTtlSeconds = 60;
/// A player sent to the room's thread reconnects and greets again, which takes a few round trips.
constexpr double kSecondsToArrive = 10;

bool Holds(const std::vector<std::string>& userIds, const std::string& userId) {
    return std::ranges::find(userIds, userId) != userIds.end();
}

bool AreValidUsers(const std::vector<std::string>& userIds) {
    const auto isValid = [](const std::string& id) { return !id.empty() && id.size() <= kLongestName; };
    return userIds.size() <= kMostPlayers && std::ranges::all_of(userIds, isValid);
}

/// Bounded, so that a whole room always fits in the one message that a newcomer gets.
bool Fits(Properties properties, const Properties& changes) {
    // Refused ahead of the merge, which works on a copy, so a refused change leaves the caller's
    // properties as they were.
    if (changes.Entries().size() > kMostProperties) return false;
    properties.Merge(changes);
    std::size_t bytes = 0;
    for (const auto& [key, value] : properties.Entries()) bytes += key.size() + ToText(value).size();
    return properties.Entries().size() <= kMostProperties && bytes <= kMostPropertyBytes;
}

}  // namespace

// The creator counts along with the expected users, but once if he is among them. With
// `maxPlayers` 2 and A and B expected, A may make the room; C may not, as three would need places.
bool RelayRoom::AreValid(const RoomOptions& options, const std::string& creator) {
    std::set<std::string> placed(options.expectedUsers.begin(), options.expectedUsers.end());
    placed.insert(creator);
    return options.name.size() <= kLongestName && options.maxPlayers <= kMostPlayers &&
           placed.size() <= options.maxPlayers && AreValidUsers(options.expectedUsers) && Fits({}, options.properties);
}

// With a least of 10 seconds, a maker who asks for 5,000 ms gets 10 seconds, and one who asks for
// 90,000 ms gets 60. The least is applied last, so it wins even over the cap. The maker has no
// place until he enters.
RelayRoom::RelayRoom(std::uint64_t serial, const Visitor& maker, const RoomOptions& options, double leastPlaceSeconds,
                     MatchObserver* observer)
    : serial(serial),
      makerAddress(maker.address),
      realm(maker.realm),
      lobby(options.lobby),
      // A joiner's place is not the maker's to give away sooner than the game tries to come back.
      playerTtlSeconds(
          std::max(std::min(options.playerTtlMilliseconds / 1000.0, kLongestPlayerTtlSeconds), leastPlaceSeconds)),
      room{.name = options.name,
           .maxPlayers = options.maxPlayers,
           .visible = options.visible,
           .expectedUsers = options.expectedUsers},
      observer(observer) {
    room.properties.Merge(options.properties);
}

// A room without members stands until its thread next clears it away, and its name is free
// meanwhile.
bool RelayRoom::IsNamed(const Realm& wantedRealm, const std::string& name) const {
    return !match && !members.empty() && room.name == name && realm == wantedRealm;
}

bool RelayRoom::SuitsRandomJoin(const Visitor& visitor, const RoomOptions& wanted) const {
    const auto isReserved = [this](const std::string& userId) { return Holds(room.expectedUsers, userId); };
    return lobby != Lobby::None && lobby == wanted.lobby && realm == visitor.realm && room.visible &&
           room.maxPlayers == wanted.maxPlayers && !room.players.empty() &&
           std::ranges::all_of(wanted.expectedUsers, isReserved) && CheckEntry(visitor.userId) == RelayError::None;
}

bool RelayRoom::Seats(const std::string& userId, const std::string& name) const {
    return room.name == name && NumberOf(userId);
}

bool RelayRoom::KeepsPlaceFor(const Visitor& visitor, const std::string& name) const {
    return realm == visitor.realm && Seats(visitor.userId, name);
}

// Members and expected users are counted together, each once. In a room for 2 with member A and
// expected users A and B, B gets in, but C would make three and finds it full. Whoever has a place
// already is refused too: he must rejoin.
RelayError RelayRoom::CheckEntry(const std::string& userId) const {
    if (!room.open || match) return RelayError::RoomClosed;
    std::vector<std::string> claimants = room.expectedUsers;
    claimants.push_back(userId);
    const bool hasPlace = !NumberOf(userId) && PlacesTaken(std::move(claimants)) <= room.maxPlayers;
    return hasPlace ? RelayError::None : RelayError::RoomFull;
}

std::optional<std::int32_t> RelayRoom::NumberOf(const std::string& userId) const {
    const auto found = std::ranges::find_if(members, [&](const auto& entry) { return entry.second.userId == userId; });
    return found == members.end() ? std::nullopt : std::optional(found->first);
}

/// By the members and these users together.
std::size_t RelayRoom::PlacesTaken(std::vector<std::string> userIds) const {
    for (const auto& [number, member] : members) userIds.push_back(member.userId);
    return std::set(userIds.begin(), userIds.end()).size();
}

void RelayRoom::Enter(Visitor& visitor) {
    // Numbers only rise, so a newcomer never gets one that a dropped player still keeps.
    members[++lastNumber].userId = visitor.userId;
    Admit(visitor, {.number = lastNumber, .userId = visitor.userId, .nickname = visitor.nickname});
}

// The place counts as taken at once, but the others hear of the player only when `Rejoin` admits
// him.
void RelayRoom::Reserve(const Visitor& visitor) {
    Member& member = members[++lastNumber];
    member.userId = visitor.userId;
    member.kept = {.number = lastNumber, .userId = visitor.userId, .nickname = visitor.nickname};
    member.awaited = true;
}

Visitor* RelayRoom::HolderOf(const std::string& userId) const {
    return members.at(NumberOf(userId).value()).visitor;
}

void RelayRoom::Rejoin(Visitor& visitor) {
    Member& member = members.at(NumberOf(visitor.userId).value());
    // One who takes a reserved place is here for the first time, so he does not count as rejoined.
    member.kept.hasRejoined = !std::exchange(member.awaited, false);
    if (match) match->SetPresent(member.slot, true);
    Admit(visitor, member.kept);
}

void RelayRoom::Admit(Visitor& visitor, const RoomPlayer& player) {
    // Sent before the visitor is attached to his member, so that he does not hear of his own
    // entry; `Joined` brings him the whole room.
    TellAll(relay::PlayerEntered{player});
    // With nobody present the newcomer becomes master, even if a dropped master still keeps his
    // place.
    if (room.players.empty()) room.masterNumber = player.number;
    room.AddPlayer(player);
    members.at(player.number).visitor = &visitor;
    visitor.room = this;
    visitor.Tell(relay::Joined{room, player.number, lastNumber == 1 && !player.hasRejoined});
}

void RelayRoom::Leave(Visitor& visitor, bool keepPlace) {
    const std::int32_t number = NumberOf(visitor.userId).value();
    Member& member = members.at(number);
    member.visitor = nullptr;
    // Copied while `room` still lists him, so that his number and properties come back with the
    // rejoin.
    member.kept = *room.FindPlayer(number);
    member.secondsKept = 0;
    if (match) match->SetPresent(member.slot, false);
    // After the erase `member` refers to nothing, so only `number` is used below.
    if (!keepPlace) members.erase(number);

    visitor.room = nullptr;
    room.RemovePlayer(number);
    if (room.masterNumber == number && !room.players.empty()) room.masterNumber = room.players.front().number;
    TellAll(relay::PlayerLeft{number, room.masterNumber});
}

RelayError RelayRoom::Apply(const Visitor& sender, const relay::RoomChange& change) {
    if (NumberOf(sender.userId) != room.masterNumber) return RelayError::NotMaster;
    const auto& users = change.expectedUsers;
    if (users && (!AreValidUsers(*users) || PlacesTaken(*users) > room.maxPlayers)) return RelayError::InvalidRequest;
    if (!Fits(room.properties, change.properties)) return RelayError::InvalidRequest;
    change.ApplyTo(room);
    TellAll(change);
    return RelayError::None;
}

RelayError RelayRoom::Apply(const Visitor& sender, relay::PlayerChange change) {
    change.number = NumberOf(sender.userId).value();
    Properties& properties = room.FindPlayer(change.number)->properties;
    if (!Fits(properties, change.properties)) return RelayError::InvalidRequest;
    properties.Merge(change.properties);
    TellAll(change);
    return RelayError::None;
}

RelayError RelayRoom::Apply(const Visitor& sender, RoomEvent event) {
    event.sender = NumberOf(sender.userId).value();
    TellAll(event);
    return RelayError::None;
}

void RelayRoom::ReceiveMatchPacket(const Visitor& sender, std::span<const std::uint8_t> packet) {
    if (!match) BeginMatch();
    match->Receive(members.at(NumberOf(sender.userId).value()).slot, packet);
}

void RelayRoom::BeginMatch() {
    int slots = 0;
    // Slots follow the numbers without their gaps: members 1, 3 and 4 get slots 0, 1 and 2.
    // Dropped members get one too, and `players` is filled in the same order.
    for (auto& [number, member] : members) member.slot = slots++;
    match.emplace(slots, members.at(room.masterNumber).slot, kTicksPerSecond);
    for (const auto& [number, member] : members) {
        match->SetPresent(member.slot, member.visitor != nullptr);
        players.push_back(member.userId);
    }
    begun.assign(players.size(), false);
    // The callback holds `this`, so the room must not move in memory once its match has begun.
    if (observer) match->onSealed = [this](std::span<const lockstep::PackedInput> inputs) { Show(inputs); };
}

void RelayRoom::Show(std::span<const lockstep::PackedInput> inputs) {
    if (!watched) {
        const std::optional<lockstep::StartPacket> opening = match->Opening();
        if (!opening) return;
        // Set even when `Watch` returns null, so that the observer is asked only once for each
        // match.
        watched = true;
        watcher = observer->Watch(serial, *opening, players);
    }
    if (!watcher) return;
    TellWhoBegan();
    watcher->Sealed(inputs, secondsPlayed);
}

/// A seat counts from its own first sealed input: one who refused the opening has not played, whatever was sealed.
void RelayRoom::TellWhoBegan() {
    for (int slot = 0; slot < std::ssize(begun); ++slot) {
        if (begun[slot] || !match->HasPlayed(slot)) continue;
        begun[slot] = true;
        watcher->Began(slot, secondsPlayed);
    }
}

void RelayRoom::Keep(double seconds) {
    // Lapsed places go before the time is added, so one long step cannot end a place by itself:
    // after a stall of 12 seconds a place kept for 10 still stands until the next call. Nobody is
    // told, as `Leave` has announced the drop already.
    std::erase_if(members, [&](const auto& entry) {
        const Member& member = entry.second;
        return !member.visitor && member.secondsKept >= (member.awaited ? kSecondsToArrive : playerTtlSeconds);
    });
    for (auto& [number, member] : members) {
        if (!member.visitor) member.secondsKept += seconds;
    }
}

void RelayRoom::Play(double seconds) {
    if (!match) return;
    // Added first, so that ticks sealed within `Advance` bear the time at the end of this step.
    secondsPlayed += seconds;
    match->Advance(seconds);
    for (auto& [number, member] : members) {
        const auto packet = member.visitor ? match->TakePacket(member.slot) : std::nullopt;
        if (packet) member.visitor->host.Send(member.visitor->peer, relay::Channel::Match, *packet);
    }
}

// Gives one visitor at a time and leaves his removal to the caller, since `Leave` may erase from
// the very map that is walked here.
Visitor* RelayRoom::LostVisitor() const {
    for (const auto& [number, member] : members) {
        if (match && member.visitor && match->IsLost(member.slot)) return member.visitor;
    }
    return nullptr;
}

void RelayRoom::TellAll(const relay::Notice& notice) const {
    for (const auto& [number, member] : members) {
        if (member.visitor) member.visitor->Tell(notice);
    }
}

}  // namespace vandoria::server

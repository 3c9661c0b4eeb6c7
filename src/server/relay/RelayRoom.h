#pragma once

#include <map>

#include "platform/lockstep/network/Sequencer.h"
#include "server/relay/MatchObserver.h"
#include "server/relay/RelayServer.h"
#include "server/relay/Visitor.h"

namespace vandoria::server {

/// A room, its members and the one match it can hold. It tells its members of every change.
class RelayRoom {
public:
    using RelayError = online::RelayError;
    using Realm = decltype(Visitor::realm);

    static bool AreValid(const online::RoomOptions& options, const std::string& creator);

    /// A dropped player's place waits at least `leastPlaceSeconds`, whatever the options ask.
    RelayRoom(std::uint64_t serial, const Visitor& maker, const online::RoomOptions& options, double leastPlaceSeconds,
              MatchObserver* observer = nullptr);

    std::uint64_t Serial() const { return serial; }
    const std::string& Name() const { return room.name; }
    /// What it takes of its thread's places, from its making on: its size.
    int Places() const { return room.maxPlayers; }
    /// The IP address of the connection that made it.
    std::uint32_t MakerAddress() const { return makerAddress; }

    /// A room gives up its name once its match has begun, so that the rematch can take it while a player lingers here.
    bool IsNamed(const Realm& realm, const std::string& name) const;
    bool SuitsRandomJoin(const Visitor& visitor, const online::RoomOptions& wanted) const;
    bool Seats(const std::string& userId, const std::string& name) const;
    /// Whether the user has a place here, held or kept.
    bool HasPlaceFor(const std::string& userId) const { return NumberOf(userId).has_value(); }
    bool KeepsPlaceFor(const Visitor& visitor, const std::string& name) const;
    RelayError CheckEntry(const std::string& userId) const;

    void Enter(Visitor& visitor);
    /// Holds a place for a player on his way from another of the relay's threads; he takes it as a rejoin would.
    void Reserve(const Visitor& visitor);
    /// The visitor who still holds that user's place, when the relay has not noticed the drop yet.
    Visitor* HolderOf(const std::string& userId) const;
    void Rejoin(Visitor& visitor);
    void Leave(Visitor& visitor, bool keepPlace);

    /// The master's alone.
    RelayError Apply(const Visitor& sender, const online::relay::RoomChange& change);
    RelayError Apply(const Visitor& sender, online::relay::PlayerChange change);
    RelayError Apply(const Visitor& sender, online::RoomEvent event);
    /// A packet counts for its sender's own slot and no other. The first one seats the members.
    void ReceiveMatchPacket(const Visitor& sender, std::span<const std::uint8_t> packet);

    /// Lets kept places lapse. Under the lock of the rooms, as it changes the members.
    void Keep(double seconds);
    /// Moves the match on. Only the room's own thread may call it, as no other changes a room once it plays.
    void Play(double seconds);
    /// A member who has fallen too far behind the match to catch up.
    Visitor* LostVisitor() const;
    void TellAll(const online::relay::Notice& notice) const;

    bool HasMatch() const { return match.has_value(); }
    bool IsAbandoned() const { return members.empty(); }

private:
    struct Member {
        std::string userId;
        /// Null while the player is dropped; `kept` then holds what `room` no longer lists.
        Visitor* visitor = nullptr;
        online::RoomPlayer kept;
        double secondsKept = 0;
        /// The place is held for a player who was sent here from another thread, and has not come yet.
        bool awaited = false;
        /// Its place in the match, once there is one.
        int slot = 0;
    };

    std::optional<std::int32_t> NumberOf(const std::string& userId) const;
    std::size_t PlacesTaken(std::vector<std::string> userIds) const;
    void Admit(Visitor& visitor, const online::RoomPlayer& player);
    void BeginMatch();
    void Show(std::span<const lockstep::PackedInput> inputs);
    void TellWhoBegan();

    std::uint64_t serial;
    std::uint32_t makerAddress;
    Realm realm;
    online::Lobby lobby;
    double playerTtlSeconds;
    online::Room room;
    /// By player number.
    std::map<std::int32_t, Member> members;
    std::int32_t lastNumber = 0;
    std::optional<lockstep::Sequencer> match;
    MatchObserver* observer;
    /// Follows the match from its opening on.
    std::unique_ptr<MatchWatcher> watcher;
    bool watched = false;
    /// By slot.
    std::vector<std::string> players;
    /// By slot: whether the watcher has heard that the seat has played.
    std::vector<bool> begun;
    double secondsPlayed = 0;
};

}  // namespace vandoria::server

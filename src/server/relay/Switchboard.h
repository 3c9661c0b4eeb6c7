#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <mutex>

#include "server/relay/RelayRoom.h"
#include "server/relay/RelayServer.h"
#include "server/relay/RoomDirectory.h"

namespace vandoria::server {

/// One of the relay's threads, with its own socket, visitors and rooms: it lets visitors in, finds them a room and
/// passes on what they say there. A visitor whose room another thread holds is sent there, with his place held.
class Switchboard {
public:
    /// It joins the directory's threads.
    Switchboard(online::relay::UdpAddress address, TokenSource tokenOf, const RelayLimits& limits,
                MatchObserver* observer, RoomDirectory& directory);
    ~Switchboard();

    int Port() const { return host.Port(); }

    /// Waits a moment for packets, handles them, and moves the rooms on.
    void Serve();
    /// These may be called from any thread.
    std::optional<std::uint64_t> RoomOf(const std::string& userId, const std::string& name) const;
    std::uint64_t ForgedMessages() const { return forged; }

private:
    using Clock = std::chrono::steady_clock;
    using RelayError = online::RelayError;

    void Handle(const online::relay::PeerEvent& event);
    void Admit(online::relay::PeerId peer);
    void Release(const Visitor& visitor);
    void Receive(Visitor& visitor, online::relay::Channel channel, std::span<const std::uint8_t> frame);
    /// False once the visitor has spent his allowance, and has been sent away.
    bool Charge(Visitor& visitor, online::relay::Channel channel, std::size_t bytes);
    void ChargeForgery(Visitor& visitor, std::size_t bytes);
    void Greet(Visitor& visitor, std::span<const std::uint8_t> frame);
    void HandleRequest(Visitor& visitor, std::span<const std::uint8_t> message);
    std::optional<std::string> TokenFor(const online::relay::Hello& hello) const;
    void MakeWayFor(const Visitor& newcomer);
    void SendAway(const Greeting& greeting);
    void Forget(const Visitor& visitor);
    std::size_t PlacesTaken() const;

    RelayError Perform(Visitor& visitor, const online::relay::Hello& hello);
    RelayError Perform(Visitor& visitor, const online::relay::JoinOrCreateRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::CreateRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::JoinRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::LeaveRoom& request);
    RelayError Perform(Visitor& visitor, const auto& requestToRoom);
    RelayError Rejoin(Visitor& visitor, const std::string& name);
    RelayError Enter(Visitor& visitor, RelayRoom& room);
    RelayError Enter(Visitor& visitor, Switchboard& shard, RelayRoom& room);
    /// Tells the visitor to go to that thread and ask again, or take the place in that room there.
    RelayError Send(Visitor& visitor, const Switchboard& shard, const std::string& roomName = {});
    RelayError SendToRoomiest(Visitor& visitor, int places);
    int FreePlaces() const { return limits.placesPerThread - placesHeld; }
    /// The first room of any thread for which `take` holds, in the order of `better`, and its thread.
    std::pair<Switchboard*, RelayRoom*> Search(const auto& take, const auto& better) const;
    std::pair<Switchboard*, RelayRoom*> FindRoom(const Visitor& visitor, const std::string& name) const;
    bool HoldsMostRooms(const std::string& userId) const;
    bool AddressMadeMostRooms(std::uint32_t address) const;
    bool TakeRoomAllowance(const std::string& userId);

    void CountIn(const Visitor& newcomer, const RelayRoom& room);
    void LeaveRoom(Visitor& visitor, bool keepPlace);
    void Dismiss(Visitor& visitor, online::DisconnectCause cause, bool keepPlace = false);
    void Play(Visitor& visitor, std::span<const std::uint8_t> packet);
    void Advance(double seconds);
    void Keep(double seconds);

    RelayLimits limits;
    online::relay::UdpHost host;
    TokenSource tokenOf;
    MatchObserver* observer;
    std::atomic<std::uint64_t> forged = 0;
    std::map<online::relay::PeerId, Visitor> visitors;
    RoomDirectory& directory;
    /// Its place among the directory's threads.
    std::size_t index;
    /// The oldest first. Only this thread adds or removes one, under the directory's lock.
    std::list<RelayRoom> rooms;
    /// By the rooms' sizes.
    int placesHeld = 0;
    Clock::time_point lastAdvance = Clock::now();
};

}  // namespace vandoria::server

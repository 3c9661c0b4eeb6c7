#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <mutex>

#include "server/relay/RelayRoom.h"
#include "server/relay/RelayServer.h"

namespace vandoria::server {

/// Lets visitors in, finds them a room and passes on what they say there. One thread serves every request to its end,
/// which is what makes join-or-create atomic and gives a room's changes one order.
class Switchboard {
public:
    Switchboard(online::relay::UdpAddress address, TokenSource tokenOf, const RelayLimits& limits,
                MatchObserver* observer);
    ~Switchboard();

    int Port() const { return host.Port(); }

    /// Waits a moment for packets, handles them, and moves the rooms on.
    void Serve();
    /// This alone may be called from any thread.
    std::optional<std::uint64_t> RoomOf(const std::string& userId, const std::string& name) const;
    std::uint64_t ForgedMessages() const { return forged; }

private:
    using Clock = std::chrono::steady_clock;
    using RelayError = online::RelayError;

    void Handle(const online::relay::PeerEvent& event);
    void Receive(Visitor& visitor, online::relay::Channel channel, std::span<const std::uint8_t> frame);
    /// False once the visitor has spent his allowance, and has been sent away.
    bool Charge(Visitor& visitor, online::relay::Channel channel, std::size_t bytes);
    void ChargeForgery(Visitor& visitor, std::size_t bytes);
    void Greet(Visitor& visitor, std::span<const std::uint8_t> frame);
    void HandleRequest(Visitor& visitor, std::span<const std::uint8_t> message);
    std::optional<std::string> TokenFor(const online::relay::Hello& hello) const;
    void MakeWayFor(const Visitor& newcomer);
    std::size_t PlacesTaken() const;

    RelayError Perform(Visitor& visitor, const online::relay::Hello& hello);
    RelayError Perform(Visitor& visitor, const online::relay::JoinOrCreateRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::CreateRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::JoinRoom& request);
    RelayError Perform(Visitor& visitor, const online::relay::LeaveRoom& request);
    RelayError Perform(Visitor& visitor, const auto& requestToRoom);
    RelayError Rejoin(Visitor& visitor, const std::string& name);
    RelayError Enter(Visitor& visitor, RelayRoom& room);
    RelayRoom* FindRoom(const Visitor& visitor, const std::string& name);
    bool HoldsMostRooms(const std::string& userId) const;
    bool AddressMadeMostRooms(std::uint32_t address) const;
    bool TakeRoomAllowance(const std::string& userId);

    void CountIn(const Visitor& newcomer, const RelayRoom& room);
    void LeaveRoom(Visitor& visitor, bool keepPlace);
    void Dismiss(Visitor& visitor, online::DisconnectCause cause, bool keepPlace = false);
    void Advance(double seconds);

    RelayLimits limits;
    online::relay::UdpHost host;
    TokenSource tokenOf;
    MatchObserver* observer;
    std::atomic<std::uint64_t> forged = 0;
    std::map<online::relay::PeerId, Visitor> visitors;
    /// Held while the rooms may change.
    mutable std::mutex serving;
    std::uint64_t roomsMade = 0;
    /// The oldest first.
    std::list<RelayRoom> rooms;
    /// Rooms that each player may still make, for those who have made one lately. By player, because rooms outlive
    /// connections.
    std::map<std::string, double> roomAllowances;
    std::uint64_t greetings = 0;
    std::int32_t playersInRooms = 0;
    Clock::time_point lastAdvance = Clock::now();
};

}  // namespace vandoria::server

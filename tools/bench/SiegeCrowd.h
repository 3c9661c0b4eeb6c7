#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/lockstep/network/Codec.h"
#include "platform/online/relay/client/RelayClient.h"
#include "platform/online/relay/protocol/Messages.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/relay/protocol/UdpHost.h"

namespace vandoria::bench {

/// As many as the relay lets one address hold.
inline constexpr int kPerAddress = 16;

/// Connections from one address that greet with one token as the game does, and then say what their attacker likes.
/// A connection that the relay sends to another of its threads follows as the game does: it greets there and asks
/// again, under the same id, and only the answer there is told.
class Crowd {
public:
    /// The answer to a connection's nth request, the Hello's the 0th.
    std::function<void(online::relay::PeerId peer, int nth, online::RelayError error)> onAnswer;
    std::function<void(online::relay::PeerId peer, online::DisconnectCause cause)> onEnded;

    Crowd(const std::string& address, online::RelaySettings access, int size = kPerAddress)
        : access(std::move(access)),
          relayAddress(online::relay::UdpAddress::Resolve(this->access.relay.host, this->access.relay.port).value()),
          size(static_cast<std::size_t>(size)),
          // Room for a connection on its way to another thread while the one it leaves closes.
          host({.listen = online::relay::UdpAddress::Resolve(address, 0),
                .maxPeers = 2 * this->size,
                .largestPacket = 64 << 10,
                .timeout = std::chrono::seconds(10)}) {}

    int Port() const { return host.Port(); }
    std::size_t Size() const { return callers.size(); }

    /// Nothing when every connection of the address is taken.
    std::optional<online::relay::PeerId> Connect() {
        if (callers.size() >= size) return std::nullopt;
        const std::optional<online::relay::PeerId> link = Open(relayAddress, nextCaller);
        if (!link) return std::nullopt;
        callers[nextCaller] = {*link};
        return nextCaller++;
    }

    /// Handles what has come, and tells whether anything had.
    bool Pump() {
        bool heard = false;
        while (const auto event = host.Poll()) {
            heard = true;
            Handle(*event);
        }
        return heard;
    }

    void Say(online::relay::PeerId peer, const online::relay::Request& request) {
        const auto caller = callers.find(peer);
        if (caller == callers.end()) return;
        if (IsEntry(request)) caller->second.entry = request;
        Send(caller->second.link, request);
    }

    /// A match packet, sealed as a runner's is.
    void Play(online::relay::PeerId peer, const lockstep::Bytes& packet) {
        Link* link = LinkOf(peer);
        if (!link || !link->seal) return;
        host.Send(callers.at(peer).link, online::relay::Channel::Match,
                  link->seal->Wrap(online::relay::Channel::Match, packet));
    }

    /// A frame that this connection's seal did not make.
    void SayForged(online::relay::PeerId peer, std::span<const std::uint8_t> frame) {
        if (LinkOf(peer)) host.Send(callers.at(peer).link, online::relay::Channel::Match, frame);
    }
    void Flush() { host.Flush(); }
    void Close(online::relay::PeerId peer, online::DisconnectCause cause) {
        if (LinkOf(peer)) host.Close(callers.at(peer).link, cause);
    }

private:
    /// What the attacker holds as one connection, whichever of the relay's threads it is on.
    struct Caller {
        online::relay::PeerId link = 0;
        int answers = 0;
        /// The last entry to a room that it asked for, which a move asks for again.
        std::optional<online::relay::Request> entry;
    };
    struct Link {
        online::relay::PeerId caller = 0;
        std::optional<online::relay::Seal> seal;
        /// Asked for once greeted, on a connection that a move made.
        std::optional<online::relay::Request> resumed;
        /// Left for another thread: nothing more that it hears is told.
        bool left = false;
    };

    static bool IsEntry(const online::relay::Request& request) {
        return std::holds_alternative<online::relay::CreateRoom>(request) ||
               std::holds_alternative<online::relay::JoinRoom>(request) ||
               std::holds_alternative<online::relay::JoinOrCreateRoom>(request);
    }

    std::optional<online::relay::PeerId> Open(online::relay::UdpAddress where, online::relay::PeerId caller) {
        try {
            const online::relay::PeerId link = host.Connect(where);
            links[link] = {caller};
            return link;
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

    Link* LinkOf(online::relay::PeerId peer) {
        const auto caller = callers.find(peer);
        return caller == callers.end() ? nullptr : &links.at(caller->second.link);
    }

    void Send(online::relay::PeerId link, const online::relay::Request& request) {
        Link& to = links.at(link);
        if (!to.seal) return;
        host.Send(link, online::relay::Channel::Control,
                  to.seal->Wrap(online::relay::Channel::Control, lockstep::Encode(request)));
    }

    void Handle(const online::relay::PeerEvent& event) {
        const auto found = links.find(event.peer);
        if (found == links.end()) return;
        Link& link = found->second;
        if (event.kind == online::relay::PeerEvent::Kind::Disconnected) return End(found, event.cause);
        if (event.kind != online::relay::PeerEvent::Kind::Received ||
            event.channel != online::relay::Channel::Control || link.left)
            return;
        const auto notice = lockstep::Decode<online::relay::Notice>(event.packet);
        if (!notice) return;
        if (const auto* challenge = std::get_if<online::relay::Challenge>(&*notice))
            return Greet(event.peer, *challenge);
        if (const auto* moved = std::get_if<online::relay::Moved>(&*notice)) return Move(event.peer, *moved);
        const auto* answer = std::get_if<online::relay::Answer>(&*notice);
        if (!answer) return;
        if (link.resumed) return Send(event.peer, *std::exchange(link.resumed, {}));
        if (onAnswer) onAnswer(link.caller, callers.at(link.caller).answers++, answer->error);
    }

    void Greet(online::relay::PeerId peer, const online::relay::Challenge& challenge) {
        Link& link = links.at(peer);
        online::relay::Hello hello{.userId = access.userId,
                                   .ticket = std::string(online::relay::TicketOf(access.token)),
                                   .nonce = online::relay::FreshNonce()};
        link.seal.emplace(access.token, challenge.nonce, hello.nonce);
        host.Secure(peer, link.seal->LinkKey());
        Send(peer, hello);
    }

    /// As the game does: the named room holds a place for it, or else the entry is asked for again.
    void Move(online::relay::PeerId from, const online::relay::Moved& moved) {
        Link& left = links.at(from);
        Caller& caller = callers.at(left.caller);
        if (!caller.entry) return;
        const std::optional<online::relay::PeerId> link = Open({relayAddress.host, moved.port}, left.caller);
        if (!link) return;
        links.at(*link).resumed = moved.roomName.empty()
                                      ? *caller.entry
                                      : online::relay::Request{online::relay::JoinRoom{moved.roomName, true}};
        caller.link = *link;
        left.left = true;
        host.Close(from, online::DisconnectCause::DisconnectByClientLogic);
    }

    void End(std::map<online::relay::PeerId, Link>::iterator found, online::DisconnectCause cause) {
        const Link link = std::move(found->second);
        links.erase(found);
        if (link.left) return;
        callers.erase(link.caller);
        if (onEnded) onEnded(link.caller, cause);
    }

    online::RelaySettings access;
    online::relay::UdpAddress relayAddress;
    std::size_t size;
    online::relay::UdpHost host;
    /// By the ids that the attacker holds, which outlive a move.
    std::map<online::relay::PeerId, Caller> callers;
    /// By the host's own.
    std::map<online::relay::PeerId, Link> links;
    online::relay::PeerId nextCaller = 0;
};

}  // namespace vandoria::bench

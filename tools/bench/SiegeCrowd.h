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
class Crowd {
public:
    /// The answer to a connection's nth request, the Hello's the 0th.
    std::function<void(online::relay::PeerId peer, int nth, online::RelayError error)> onAnswer;
    std::function<void(online::relay::PeerId peer, online::DisconnectCause cause)> onEnded;

    Crowd(const std::string& address, online::RelaySettings access, int size = kPerAddress)
        : access(std::move(access)),
          relayAddress(online::relay::UdpAddress::Resolve(this->access.relay.host, this->access.relay.port).value()),
          host({.listen = online::relay::UdpAddress::Resolve(address, 0),
                .maxPeers = static_cast<std::size_t>(size),
                .largestPacket = 64 << 10,
                .timeout = std::chrono::seconds(10)}) {}

    int Port() const { return host.Port(); }
    std::size_t Size() const { return links.size(); }

    /// Nothing when every connection of the address is taken.
    std::optional<online::relay::PeerId> Connect() {
        try {
            const online::relay::PeerId peer = host.Connect(relayAddress);
            links[peer] = {};
            return peer;
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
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
        const auto link = links.find(peer);
        if (link == links.end() || !link->second.seal) return;
        host.Send(peer, online::relay::Channel::Control,
                  link->second.seal->Wrap(online::relay::Channel::Control, lockstep::Encode(request)));
    }

    /// A match packet, sealed as a runner's is.
    void Play(online::relay::PeerId peer, const lockstep::Bytes& packet) {
        const auto link = links.find(peer);
        if (link == links.end() || !link->second.seal) return;
        host.Send(peer, online::relay::Channel::Match, link->second.seal->Wrap(online::relay::Channel::Match, packet));
    }

    /// A frame that this connection's seal did not make.
    void SayForged(online::relay::PeerId peer, std::span<const std::uint8_t> frame) {
        host.Send(peer, online::relay::Channel::Match, frame);
    }
    void Flush() { host.Flush(); }
    void Close(online::relay::PeerId peer, online::DisconnectCause cause) { host.Close(peer, cause); }

private:
    struct Link {
        std::optional<online::relay::Seal> seal;
        int answers = 0;
    };

    void Handle(const online::relay::PeerEvent& event) {
        if (event.kind == online::relay::PeerEvent::Kind::Disconnected) {
            links.erase(event.peer);
            if (onEnded) onEnded(event.peer, event.cause);
            return;
        }
        if (event.kind != online::relay::PeerEvent::Kind::Received || event.channel != online::relay::Channel::Control)
            return;
        const auto notice = lockstep::Decode<online::relay::Notice>(event.packet);
        if (!notice) return;
        Link& link = links[event.peer];
        if (const auto* challenge = std::get_if<online::relay::Challenge>(&*notice)) {
            online::relay::Hello hello{.userId = access.userId,
                                       .ticket = std::string(online::relay::TicketOf(access.token)),
                                       .nonce = online::relay::FreshNonce()};
            link.seal.emplace(access.token, challenge->nonce, hello.nonce);
            host.Secure(event.peer, link.seal->LinkKey());
            return Say(event.peer, hello);
        }
        const auto* answer = std::get_if<online::relay::Answer>(&*notice);
        if (answer && onAnswer) onAnswer(event.peer, link.answers++, answer->error);
    }

    online::RelaySettings access;
    online::relay::UdpAddress relayAddress;
    online::relay::UdpHost host;
    std::map<online::relay::PeerId, Link> links;
};

}  // namespace vandoria::bench

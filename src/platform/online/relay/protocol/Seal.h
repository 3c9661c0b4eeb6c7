#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/relay/protocol/UdpHost.h"

/// How a client proves its token to the relay without sending it, and marks every later message as its own.
///
/// The relay opens with a fresh nonce. The client answers with a Hello that names its user and the ticket half of its
/// token and brings a nonce of its own. From the whole token and both nonces each side derives the same key, and every
/// message that the client sends from the Hello on travels as a frame: a sequence number, a keyed hash of the channel,
/// the number and the message, then the message. Only a holder of the token can make a frame that the relay accepts,
/// and none is accepted twice.
namespace vandoria::online::relay {

inline constexpr std::size_t kNonceBytes = 32;

/// Unpredictable, from the system.
std::vector<std::uint8_t> FreshNonce();

/// A token is `TICKET/SECRET`. The ticket may be shown; the secret never leaves the client.
std::string_view TicketOf(std::string_view token);

class Seal {
public:
    /// What a frame adds to its message.
    static constexpr std::size_t kOverhead = 8 + 16;

    Seal(std::string_view token, std::span<const std::uint8_t> relayNonce, std::span<const std::uint8_t> clientNonce);

    /// For the client: the next frame of that channel.
    std::vector<std::uint8_t> Wrap(Channel channel, std::span<const std::uint8_t> message);

    /// For the relay: the message, when the frame was made under this key and was not accepted before. A control frame
    /// must come after the last one accepted; a match frame may come a little out of order.
    std::optional<std::span<const std::uint8_t>> Open(Channel channel, std::span<const std::uint8_t> frame);

    /// The key of the connection's datagrams from the greeting on, for UdpHost::Secure. It is not the frames' own.
    std::array<std::uint8_t, 32> LinkKey() const;

    /// The message of a frame, unchecked: the relay reads the Hello to learn which key checks it.
    static std::optional<std::span<const std::uint8_t>> MessageOf(std::span<const std::uint8_t> frame);

private:
    using Tag = std::array<std::uint8_t, 16>;

    Tag TagOf(Channel channel, std::uint64_t number, std::span<const std::uint8_t> message) const;
    bool IsFresh(Channel channel, std::uint64_t number);

    std::array<std::uint8_t, 32> key{};
    std::array<std::uint64_t, 2> sent{};
    std::uint64_t nextControl = 0;
    /// The highest match frame accepted, and which of the 64 below it were, bit i for `highestMatch - i`.
    std::uint64_t highestMatch = 0;
    std::uint64_t matchesSeen = 0;
};

}  // namespace vandoria::online::relay

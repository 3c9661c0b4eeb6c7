/*
 * Derives a session key from a token and two nonces, then numbers and tags messages with it. Two
 * ends that hold the same token and nonces reach the same key without sending it. Wrapping lays
 * out a frame as number, tag and message; opening recomputes the tag and then checks that the
 * number is new for its channel. Messages are authenticated but not encrypted. Wrapping and
 * opening both change the seal's counters, so one session must keep using one seal.
 */
#include "platform/online/relay/protocol/Seal.h"

#include <cstring>
#include <stdexcept>

#include <sodium.h>

namespace vandoria::online::relay {
namespace {

constexpr std::size_t kNumberBytes = 8;
constexpr int kWindow = 64;
constexpr std::string_view kTokenLabel = "vandoria relay token";
constexpr std::string_view kSessionLabel = "vandoria relay session";
constexpr std::string_view kLinkLabel = "vandoria relay link";

void EnsureSodium() {
    // The static runs `sodium_init` once, even when threads race here. It returns 1 if the library
    // was already initialised, hence the test for at least 0.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the system offers no randomness");
}

std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> FreshNonce() {
    EnsureSodium();
    std::vector<std::uint8_t> nonce(kNonceBytes);
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

std::string_view TicketOf(std::string_view token) {
    // The last slash decides, so "a/b/c" yields "a/b". The result is a view into the token's text
    // and must not outlive it.
    const std::size_t slash = token.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : token.substr(0, slash);
}

Seal::Seal(std::string_view token, std::span<const std::uint8_t> relayNonce,
           std::span<const std::uint8_t> clientNonce) {
    EnsureSodium();
    std::array<unsigned char, crypto_generichash_KEYBYTES> tokenKey{};
    const auto label = BytesOf(kTokenLabel);
    const auto tokenBytes = BytesOf(token);
    // Hashing first brings a token of whatever length down to a fixed size that fits as a key for
    // the next hash.
    crypto_generichash(tokenKey.data(), tokenKey.size(), tokenBytes.data(), tokenBytes.size(), label.data(),
                       label.size());

    crypto_generichash_state state;
    crypto_generichash_init(&state, tokenKey.data(), tokenKey.size(), key.size());
    const auto sessionLabel = BytesOf(kSessionLabel);
    crypto_generichash_update(&state, sessionLabel.data(), sessionLabel.size());
    for (const auto nonce : {relayNonce, clientNonce}) {
        // The length byte keeps the boundary between the nonces unambiguous: without it, {1, 2}
        // with {3} and {1} with {2, 3} would hash alike. One byte tells apart lengths up to 255.
        const auto length = static_cast<unsigned char>(nonce.size());
        crypto_generichash_update(&state, &length, 1);
        crypto_generichash_update(&state, nonce.data(), nonce.size());
    }
    crypto_generichash_final(&state, key.data(), key.size());
    sodium_memzero(tokenKey.data(), tokenKey.size());
}

Seal::Tag Seal::TagOf(Channel channel, std::uint64_t number, std::span<const std::uint8_t> message) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key.data(), key.size(), std::tuple_size_v<Tag>);
    // The channel goes into the tag although the frame doesn't carry it, so a frame opened on a
    // different channel fails its check.
    std::array<unsigned char, 1 + kNumberBytes> head{static_cast<unsigned char>(channel)};
    // Lowest byte first, whatever the machine's byte order: 258 becomes 2, 1 and six zeros. `Wrap`
    // and `Open` use the same order.
    for (std::size_t i = 0; i < kNumberBytes; ++i) head[1 + i] = static_cast<unsigned char>(number >> (8 * i));
    crypto_generichash_update(&state, head.data(), head.size());
    crypto_generichash_update(&state, message.data(), message.size());
    Tag tag{};
    crypto_generichash_final(&state, tag.data(), tag.size());
    return tag;
}

std::array<std::uint8_t, 32> Seal::LinkKey() const {
    std::array<std::uint8_t, 32> linkKey{};
    const auto label = BytesOf(kLinkLabel);
    crypto_generichash(linkKey.data(), linkKey.size(), label.data(), label.size(), key.data(), key.size());
    return linkKey;
}

std::vector<std::uint8_t> Seal::Wrap(Channel channel, std::span<const std::uint8_t> message) {
    const std::uint64_t number = sent[static_cast<std::size_t>(channel)]++;
    std::vector<std::uint8_t> frame(kOverhead + message.size());
    for (std::size_t i = 0; i < kNumberBytes; ++i) frame[i] = static_cast<std::uint8_t>(number >> (8 * i));
    const Tag tag = TagOf(channel, number, message);
    std::memcpy(frame.data() + kNumberBytes, tag.data(), tag.size());
    // An empty span may have a null pointer, which `memcpy` must not be given even for zero bytes.
    if (!message.empty()) std::memcpy(frame.data() + kOverhead, message.data(), message.size());
    return frame;
}

// Only splits off the header and proves nothing about the message. The result points into the
// frame's memory.
std::optional<std::span<const std::uint8_t>> Seal::MessageOf(std::span<const std::uint8_t> frame) {
    if (frame.size() < kOverhead) return std::nullopt;
    return frame.subspan(kOverhead);
}

std::optional<std::span<const std::uint8_t>> Seal::Open(Channel channel, std::span<const std::uint8_t> frame) {
    const auto message = MessageOf(frame);
    if (!message) return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < kNumberBytes; ++i) number |= static_cast<std::uint64_t>(frame[i]) << (8 * i);
    const Tag tag = TagOf(channel, number, *message);
    // The tag is compared in constant time and before the number is looked at, because `IsFresh`
    // records what it accepts. In the other order, a frame with a wrong tag could use up numbers
    // that genuine frames still need.
    if (crypto_verify_16(tag.data(), frame.data() + kNumberBytes) != 0 || !IsFresh(channel, number)) {
        return std::nullopt;
    }
    return message;
}

bool Seal::IsFresh(Channel channel, std::uint64_t number) {
    // Control numbers must rise, but gaps are allowed: after 5, 7 passes and 6 is then refused.
    if (channel == Channel::Control) {
        if (number < nextControl) return false;
        nextControl = number + 1;
        return true;
    }
    // Matches may arrive out of order. Bit n of `matchesSeen` stands for the number n below the
    // highest, and bit 0 is set on each advance, so zero means that none has been accepted yet.
    if (matchesSeen == 0 || number > highestMatch) {
        const std::uint64_t shift = matchesSeen == 0 ? kWindow : number - highestMatch;
        // Shifting a 64-bit value by 64 or more is undefined, so a jump that large clears the
        // window instead.
        matchesSeen = (shift >= kWindow ? 0 : matchesSeen << shift) | 1;
        highestMatch = number;
        return true;
    }
    const std::uint64_t behind = highestMatch - number;
    // With 100 as the highest, 37 is 63 behind and can still pass once, while 36 is too old to be
    // tracked and is refused.
    if (behind >= kWindow || (matchesSeen >> behind & 1) != 0) return false;
    matchesSeen |= std::uint64_t{1} << behind;
    return true;
}

}  // namespace vandoria::online::relay

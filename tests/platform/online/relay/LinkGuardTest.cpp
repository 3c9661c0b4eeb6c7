#include <gtest/gtest.h>

#include "platform/online/relay/protocol/LinkGuard.h"

namespace vandoria::online::relay {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeaderSize = 2 + 4;
constexpr std::size_t kLargestPacket = 64 * 1024;

void Put16(Bytes& bytes, std::uint32_t value) {
    for (int shift = 8; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Put32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A datagram whose last command is the start of a fragmented packet of one byte, behind what `before` holds.
Bytes FragmentStart(std::uint32_t count, std::uint32_t total, const Bytes& before = {}) {
    Bytes datagram(kHeaderSize, 0);
    for (const std::uint8_t byte : before) datagram.push_back(byte);
    for (const std::uint8_t byte : {8 | 0x80, 0, 0, 1}) datagram.push_back(byte);
    Put16(datagram, 1);
    Put16(datagram, 1);
    for (const std::uint32_t field : {count, 0u, total, 0u}) Put32(datagram, field);
    datagram.push_back(7);
    return datagram;
}

/// A reliable packet of three bytes, which the walk must step over to reach what follows.
const Bytes kReliable = {6 | 0x80, 0, 0, 2, 0, 3, 1, 2, 3};

TEST(LinkGuard, AFragmentStartMayAnnounceNoMoreThanItsLengthCanNeed) {
    const struct {
        const char* name;
        Bytes datagram;
        bool sound;
    } cases[] = {
        {"one of one byte", FragmentStart(1, 1), true},
        {"a million of one byte", FragmentStart(1 << 20, 1), false},
        {"the same behind a reliable packet", FragmentStart(1 << 20, 1, kReliable), false},
        {"two of 1,000 bytes", FragmentStart(2, 1000), true},
        {"three of 1,000 bytes", FragmentStart(3, 1000), false},
        {"as many as the largest packet needs", FragmentStart(123, kLargestPacket), true},
        {"one past the largest packet", FragmentStart(1, kLargestPacket + 1), false},
        {"no fragment at all", Bytes(kHeaderSize, 0), true},
    };
    for (const auto& [name, datagram, sound] : cases) {
        EXPECT_EQ(LinkGuard::AreFragmentsSound(datagram, kHeaderSize, kLargestPacket), sound) << name;
    }
}

}  // namespace
}  // namespace vandoria::online::relay

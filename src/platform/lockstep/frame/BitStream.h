#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/lockstep/frame/Button.h"
#include "platform/lockstep/math/Fixed.h"

namespace vandoria::lockstep {

using Bytes = std::vector<std::uint8_t>;

/// Writes or reads values bit by bit, the lowest bit first, so that one function describes a record in both
/// directions. Running past the end fails the stream for good: reads then give zeros. Check Failed() once, at the end.
class BitStream {
public:
    static BitStream Writer(std::size_t capacityInBytes);
    /// The bytes must outlive the stream.
    static BitStream Reader(std::span<const std::uint8_t> bytes);

    bool IsReading() const { return reading; }
    bool Failed() const { return failed; }
    void Fail() { failed = true; }

    std::size_t BitsLeft() const { return capacityInBits - position; }
    const Bytes& Written() const { return output; }

    /// The lowest `count` bits of the value, at most 64.
    void SerializeBits(std::uint64_t& value, int count);

    /// One bit for a bool, the full width for any other integer.
    template <std::integral T>
    void Serialize(T& value) {
        auto bits = static_cast<std::uint64_t>(value);
        SerializeBits(bits, std::same_as<T, bool> ? 1 : static_cast<int>(sizeof(T)) * 8);
        value = static_cast<T>(bits);
    }
    void Serialize(Fixed& value) { Serialize(value.raw); }
    /// One bit: down or not.
    void Serialize(Button& button);
    /// A bit that is set for an absent text; else a 16-bit length and the bytes follow.
    void Serialize(std::optional<std::string>& text);
    /// A 32-bit count and the entries. Reading fails on fewer entries than wanted, and skips any further ones.
    void Serialize(std::span<std::int32_t> entries);

    void SerializeAll(auto&... values) { (Serialize(values), ...); }

private:
    BitStream() = default;

    std::span<const std::uint8_t> input;
    Bytes output;
    std::size_t capacityInBits = 0;
    std::size_t position = 0;
    bool reading = false;
    bool failed = false;
};

}  // namespace vandoria::lockstep

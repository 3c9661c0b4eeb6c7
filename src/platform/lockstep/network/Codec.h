/*
 * Turns messages into bytes and back through one field list, so that both directions agree on the
 * order. Transfer picks the treatment of a field from its type at compile time and recurses into
 * records, optionals, variants and lists. Errors are gathered in the stream, and Encode and Decode
 * look at them once at the end.
 */
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/lockstep/frame/BitStream.h"

namespace vandoria::lockstep {

/// Writes or reads a message. A record lists its fields once, for both directions:
///
///     void Describe(auto& codec) { codec(tick, checksum); }
class Codec {
public:
    explicit Codec(BitStream& stream) : stream(stream) {}

    // The comma fold runs left to right, so reordering a field list changes the format.
    void operator()(auto&... fields) { (Transfer(fields), ...); }

    BitStream& stream;

private:
    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_integral_v<T>) {
            stream.Serialize(value);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            stream.Serialize(number);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Describe(*this); }) {
            value.Describe(*this);
        } else if constexpr (requires { value.Serialize(stream); }) {
            value.Serialize(stream);
        } else {
            TransferList(value);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        bool present = value.has_value();
        stream.Serialize(present);
        // When reading, an absent value leaves the field as it is, which is empty in the fresh
        // message that Decode makes.
        if (present) Transfer(value ? *value : value.emplace());
    }

    template <class... Kinds>
    void Transfer(std::variant<Kinds...>& value) {
        auto kind = static_cast<std::uint8_t>(value.index());
        stream.Serialize(kind);
        // An unknown kind would match no alternative below and leave the old value in place. The
        // kind is the position in the variant, so reordering the alternatives changes the format.
        if (kind >= sizeof...(Kinds)) return stream.Fail();
        std::uint8_t index = 0;
        ((index++ == kind ? Transfer(stream.IsReading() ? value.template emplace<Kinds>() : std::get<Kinds>(value))
                          : void()),
         ...);
    }

    /// A list grows as it is read, so a false count claims no memory.
    void TransferList(auto& list) {
        // The count travels in 16 bits; without this test 65536 items would be announced as 0.
        if (list.size() > std::numeric_limits<std::uint16_t>::max()) return stream.Fail();
        auto count = static_cast<std::uint16_t>(list.size());
        stream.Serialize(count);
        if (stream.IsReading()) list.clear();
        for (std::size_t i = 0; i < count && !stream.Failed(); ++i) {
            if (stream.IsReading()) list.push_back({});
            Transfer(list[i]);
        }
    }
};

inline constexpr std::size_t kLargestMessage = 512 * 1024;

/// Empty for a message that is too large.
template <class Message>
Bytes Encode(Message message) {
    // The message is taken by value because Codec, serving both directions, needs fields it can
    // modify.
    BitStream stream = BitStream::Writer(kLargestMessage);
    Codec{stream}(message);
    return stream.Failed() ? Bytes{} : stream.Written();
}

/// Nothing for malformed bytes.
template <class Message>
std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
    BitStream stream = BitStream::Reader(bytes);
    std::optional<Message> message(std::in_place);
    Codec{stream}(*message);
    // A failure can come midway, so the partly filled message is dropped whole.
    if (stream.Failed()) message.reset();
    return message;
}

}  // namespace vandoria::lockstep

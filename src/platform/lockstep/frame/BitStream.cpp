/*
 * Packs values into bytes, or unpacks them, through the same calls in both directions. Everything
 * ends in SerializeBits, which checks the space and moves the shared position. The length checks
 * come before any resizing or skipping, so a count read from the input cannot ask for more than
 * the input holds.
 */
#include "platform/lockstep/frame/BitStream.h"

#include <algorithm>

namespace vandoria::lockstep {

BitStream BitStream::Writer(std::size_t capacityInBytes) {
    BitStream stream;
    stream.capacityInBits = capacityInBytes * 8;
    return stream;
}

BitStream BitStream::Reader(std::span<const std::uint8_t> bytes) {
    BitStream stream;
    stream.input = bytes;
    stream.capacityInBits = bytes.size() * 8;
    stream.reading = true;
    return stream;
}

void BitStream::SerializeBits(std::uint64_t& value, int count) {
    // Cleared before the check, so a failed read yields zero; the loop also needs empty bits to
    // fill.
    if (reading) value = 0;
    if (static_cast<std::size_t>(count) > BitsLeft()) Fail();
    if (failed) return;

    // New bytes are zero, as the writing below only sets bits. Ten bits at position 3 need two
    // bytes and are split five and five.
    if (!reading) output.resize((position + count + 7) / 8);
    // A byte's worth at a time: a packet of many small fields is what every match sends each tick.
    for (int done = 0; done < count;) {
        const int offset = static_cast<int>(position % 8);
        const int bits = std::min(8 - offset, count - done);
        const auto mask = static_cast<std::uint8_t>((1u << bits) - 1);
        if (reading) {
            value |= static_cast<std::uint64_t>(input[position / 8] >> offset & mask) << done;
        } else {
            output[position / 8] |= static_cast<std::uint8_t>((value >> done & mask) << offset);
        }
        done += bits;
        position += bits;
    }
}

void BitStream::Serialize(Button& button) {
    bool down = button.IsDown();
    Serialize(down);
    // Assigned only when reading, so that writing keeps the button's edges.
    if (reading) button = down;
}

void BitStream::Serialize(std::optional<std::string>& text) {
    bool absent = !text;
    Serialize(absent);
    if (absent) return text.reset();
    if (reading) text.emplace();
    if (text->size() > UINT16_MAX) return Fail();

    auto length = static_cast<std::uint16_t>(text->size());
    Serialize(length);
    if (length > BitsLeft() / 8) return Fail();
    text->resize(length);
    for (char& byte : *text) Serialize(byte);
}

void BitStream::Serialize(std::span<std::int32_t> entries) {
    constexpr std::size_t kEntryBits = 32;
    auto count = static_cast<std::uint32_t>(entries.size());
    Serialize(count);
    if (count < entries.size() || count > BitsLeft() / kEntryBits) return Fail();
    for (std::int32_t& entry : entries) Serialize(entry);
    // With room for 3 entries and a count of 5, this skips 64 bits. Writing skips none.
    if (!failed) position += (count - entries.size()) * kEntryBits;
}

}  // namespace vandoria::lockstep

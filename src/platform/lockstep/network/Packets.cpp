/*
 * Packs a run of inputs as a chain of differences: one equal to its predecessor costs a single
 * bit, a changed one some flags and the fields that differ. The same functions write and read, so
 * a value is settled only once the stream has passed over it.
 */
#include "platform/lockstep/network/Packets.h"

namespace vandoria::lockstep {
namespace {

/// One bit, and the value itself only when it differs from what both ends already know.
void SerializeChange(BitStream& stream, std::uint8_t& value, std::uint8_t known, int bits) {
    bool changed = value != known;
    stream.Serialize(changed);
    std::uint64_t wide = changed ? value : known;
    if (changed) stream.SerializeBits(wide, bits);
    value = static_cast<std::uint8_t>(wide);
}

void SerializeChange(BitStream& stream, PackedInput& input, const PackedInput& known) {
    bool changed = input != known;
    stream.Serialize(changed);
    if (!changed) {
        input = known;
        return;
    }
    SerializeChange(stream, input.size, known.size, PackedInput::kSizeBits);
    // The size must be settled first, as it bounds the loop. Its five bits hold at most 31, the
    // capacity, so no index leaves the array.
    for (std::size_t i = 0; i < input.size; ++i) SerializeChange(stream, input.bytes[i], known.bytes[i], 8);
}

}  // namespace

void InputRun::Serialize(BitStream& stream) {
    auto count = static_cast<std::uint8_t>(inputs.size());
    stream.Serialize(count);
    inputs.resize(count);
    PackedInput known;
    for (PackedInput& input : inputs) {
        SerializeChange(stream, input, known);
        known = input;
    }
}

}  // namespace vandoria::lockstep

/*
 * Hashes bytes a word at a time, each step depending on the ones before, so order matters.
 */
#include "platform/lockstep/frame/Checksum.h"

#include <bit>
#include <cstring>

namespace vandoria::lockstep {
namespace {

static_assert(std::endian::native == std::endian::little, "peers compare checksums of their frames' bytes");

std::uint64_t Mix(std::uint64_t hash, std::span<const std::byte> upToAWord) {
    // A short tail is filled up with zeros.
    std::uint64_t word = 0;
    std::memcpy(&word, upToAWord.data(), upToAWord.size());
    hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 32;
}

}  // namespace

std::uint64_t HashBytes(std::span<const std::byte> bytes) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    // Starting from the length tells a tail from the same tail with further zero bytes.
    std::uint64_t hash = bytes.size();
    for (; bytes.size() >= kWord; bytes = bytes.subspan(kWord)) hash = Mix(hash, bytes.first(kWord));
    return bytes.empty() ? hash : Mix(hash, bytes);
}

}  // namespace vandoria::lockstep

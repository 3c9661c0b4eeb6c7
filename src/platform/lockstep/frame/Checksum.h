#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace vandoria::lockstep {

/// State whose bytes are its value: no floating point, and no gap that the compiler would leave undefined.
template <class T>
concept PlainState = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

/// Fills what would be a gap in a PlainState.
template <std::size_t Bytes>
using Padding = std::array<std::uint8_t, Bytes>;

std::uint64_t HashBytes(std::span<const std::byte> bytes);

/// Tells diverged states apart. It is no defence against a forger.
template <PlainState State>
std::uint64_t Checksum(const State& state) {
    return HashBytes(std::as_bytes(std::span(&state, 1)));
}

}  // namespace vandoria::lockstep

#pragma once

#include <optional>
#include <span>

#include "platform/lockstep/network/Packets.h"
#include "platform/lockstep/runner/Game.h"

namespace vandoria::lockstep {

/// How a runner reads the opening and the sealed inputs of a match; whoever plays a match along reads them the same.

/// The master's configuration, which every runner plays.
template <Game G>
std::optional<typename G::Config> AgreedConfig(const StartPacket& start) {
    return Decode<typename G::Config>(start.config);
}

/// A malformed input is the neutral one, for every player alike.
template <Game G>
typename G::Input Unpack(const PackedInput& packed) {
    return Decode<typename G::Input>(std::span(packed.bytes).first(packed.size)).value_or(typename G::Input{});
}

}  // namespace vandoria::lockstep

#pragma once

#include <cstdint>
#include <vector>

#include "platform/lockstep/math/Random.h"

namespace vandoria {

/// Spoils a packet in one of the ways that reach deep into a parser: a few bytes changed, cut short, or noise.
inline std::vector<std::uint8_t> Mangle(std::vector<std::uint8_t> packet, lockstep::Random& random) {
    const auto anyByte = [&] {
        return static_cast<std::uint8_t>(random.Integer(0, 3) ? random.Integer(0, 256) : 0xff);
    };
    const int size = static_cast<int>(packet.size());
    const int way = size == 0 ? 0 : random.Integer(0, 8);
    if (way == 0) {
        packet.resize(random.Integer(1, 64));
        for (std::uint8_t& byte : packet) byte = anyByte();
    } else if (way == 1) {
        packet.resize(random.Integer(0, size));
    } else {
        for (int count = random.Integer(1, 4); count > 0; --count) packet[random.Integer(0, size)] = anyByte();
    }
    return packet;
}

}  // namespace vandoria

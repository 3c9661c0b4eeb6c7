#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/lockstep/network/Packets.h"
#include "simulation/Soccer.h"

namespace vandoria::server {

enum class Outcome { Victory, Draw, Defeat };

/// Plays a relayed match again from its sealed inputs, the way every runner does, to learn how it ended.
class Referee {
public:
    /// Nothing is decided in a match whose opening no runner could play either.
    explicit Referee(const lockstep::StartPacket& opening);

    void Step(std::span<const lockstep::PackedInput> inputs);

    /// Each slot's outcome, once the final whistle has gone.
    std::optional<std::vector<Outcome>> Outcomes() const;

private:
    std::optional<sim::Frame> frame;
    sim::EventList events;
};

}  // namespace vandoria::server

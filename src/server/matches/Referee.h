#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/lockstep/network/Packets.h"
#include "server/relay/MatchObserver.h"
#include "simulation/Soccer.h"
#include "simulation/match/Outcome.h"

namespace vandoria::server {

using sim::Outcome;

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

/// Told of each match as it begins, with no outcomes, and again once the referee has decided it: how long it took, and
/// by slot its users and their outcomes.
using MatchDecided =
    std::function<void(double seconds, const std::vector<std::string>& userIds, const std::vector<Outcome>& outcomes)>;

/// A referee for each match of the relay, on the relay's thread.
class Referees : public MatchObserver {
public:
    explicit Referees(MatchDecided onDecided) : onDecided(std::move(onDecided)) {}

    std::unique_ptr<MatchWatcher> Watch(const lockstep::StartPacket& opening,
                                        const std::vector<std::string>& userIds) override;

private:
    MatchDecided onDecided;
};

}  // namespace vandoria::server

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

/// What the referees tell of each match, by the serial number of its room, which no other match of the relay shares.
struct MatchReports {
    /// The player has played his first sealed input.
    std::function<void(std::uint64_t match, const std::string& userId)> onBegun;
    /// The final whistle, that many seconds into the match: by slot, its users and their outcomes.
    std::function<void(std::uint64_t match, double seconds, const std::vector<std::string>& userIds,
                       const std::vector<Outcome>& outcomes)>
        onDecided;
};

/// A referee for each match of the relay, on the relay's thread.
class Referees : public MatchObserver {
public:
    explicit Referees(MatchReports reports) : reports(std::move(reports)) {}

    std::unique_ptr<MatchWatcher> Watch(std::uint64_t room, const lockstep::StartPacket& opening,
                                        const std::vector<std::string>& userIds) override;

private:
    MatchReports reports;
};

}  // namespace vandoria::server

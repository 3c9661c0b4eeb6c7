/*
 * Runs the simulation on the server alongside a relayed match, to learn the outcome from the
 * inputs rather than from the players. Referees makes one RefereedMatch for each match, which
 * feeds the sealed inputs to its Referee and passes on who began and how it ended. A Referee that
 * could not set up its frame stays without one: it ignores every step and never has an outcome.
 */
#include "server/matches/Referee.h"

#include "platform/lockstep/network/Unpacking.h"

namespace vandoria::server {
namespace {

/// Tells of each player as he begins, and of the match once, at the final whistle.
class RefereedMatch : public MatchWatcher {
public:
    RefereedMatch(std::uint64_t room, const lockstep::StartPacket& opening, std::vector<std::string> userIds,
                  const MatchReports& reports)
        : room(room), referee(opening), userIds(std::move(userIds)), reports(reports) {}

    /// One who comes in after the final whistle has played none of it.
    void Began(int slot, double) override {
        // A match that could not be set up has no outcomes either, so its players are still
        // reported as begun, though no decision will follow.
        if (!referee.Outcomes()) reports.onBegun(room, userIds.at(slot));
    }

    void Sealed(std::span<const lockstep::PackedInput> inputs, double secondsPlayed) override {
        // Keeps onDecided to a single call, as inputs may still arrive after the step that ended
        // the match.
        if (referee.Outcomes()) return;
        referee.Step(inputs);
        if (const auto outcomes = referee.Outcomes()) reports.onDecided(room, secondsPlayed, userIds, *outcomes);
    }

private:
    std::uint64_t room;
    Referee referee;
    std::vector<std::string> userIds;
    // Refers to the reports held by the Referees object that made this watcher, so that object
    // must outlive it.
    const MatchReports& reports;
};

}  // namespace

Referee::Referee(const lockstep::StartPacket& opening) {
    const std::optional<sim::RuntimeConfig> config = lockstep::AgreedConfig<sim::Soccer>(opening);
    if (!config) return;
    try {
        frame = sim::Soccer::Start(*config, static_cast<int>(opening.records.size()), events);
    } catch (const std::exception&) {
        return;
    }
    for (int slot = 0; slot < std::ssize(opening.records); ++slot) {
        // A single refused player record makes the whole match undecidable. The return has to
        // follow at once, as the next slot would use the empty frame.
        if (!sim::Soccer::SetPlayerData(*frame, slot, opening.records[slot], events)) frame.reset();
        if (!frame) return;
    }
}

void Referee::Step(std::span<const lockstep::PackedInput> packed) {
    if (!frame || Outcomes()) return;
    std::vector<sim::Input> inputs;
    for (const lockstep::PackedInput& input : packed) inputs.push_back(lockstep::Unpack<sim::Soccer>(input));
    // Nobody here reads the events; clearing them keeps the list from growing through the match.
    events.clear();
    sim::Soccer::Step(*frame, inputs, events);
}

std::optional<std::vector<Outcome>> Referee::Outcomes() const {
    using enum sim::MatchState;
    // Exit counts as well as EndMatch, so the outcomes remain available if the simulation moves
    // on. Before that, a call costs only this test, which is why the callers can ask at every
    // step.
    if (!frame || (frame->CurrentMatchState != EndMatch && frame->CurrentMatchState != Exit)) return std::nullopt;
    std::vector<Outcome> outcomes;
    for (int slot = 0; slot < frame->playerCount; ++slot) {
        outcomes.push_back(sim::OutcomeOf(*frame, sim::PlayerRef::FromIndex(slot)));
    }
    return outcomes;
}

std::unique_ptr<MatchWatcher> Referees::Watch(std::uint64_t room, const lockstep::StartPacket& opening,
                                              const std::vector<std::string>& userIds) {
    // Both callbacks are required, since calling an empty std::function throws.
    if (!reports.onBegun || !reports.onDecided) return nullptr;
    return std::make_unique<RefereedMatch>(room, opening, userIds, reports);
}

}  // namespace vandoria::server

#include "server/matches/Referee.h"

namespace vandoria::server {

Referee::Referee(const lockstep::StartPacket& opening) {
    const std::optional<sim::RuntimeConfig> config = lockstep::Decode<sim::RuntimeConfig>(opening.config);
    if (!config) return;
    try {
        frame = sim::Soccer::Start(*config, static_cast<int>(opening.records.size()), events);
    } catch (const std::exception&) {
        return;
    }
    for (int slot = 0; slot < std::ssize(opening.records); ++slot) {
        if (!sim::Soccer::SetPlayerData(*frame, slot, opening.records[slot], events)) frame.reset();
        if (!frame) return;
    }
}

void Referee::Step(std::span<const lockstep::PackedInput> packed) {
    if (!frame || Outcomes()) return;
    std::vector<sim::Input> inputs;
    for (const lockstep::PackedInput& input : packed) {
        inputs.push_back(lockstep::Decode<sim::Input>(std::span(input.bytes).first(input.size)).value_or(sim::Input{}));
    }
    events.clear();
    sim::Soccer::Step(*frame, inputs, events);
}

std::optional<std::vector<Outcome>> Referee::Outcomes() const {
    using enum sim::MatchState;
    if (!frame || (frame->CurrentMatchState != EndMatch && frame->CurrentMatchState != Exit)) return std::nullopt;
    std::vector<Outcome> outcomes;
    for (int slot = 0; slot < frame->playerCount; ++slot) {
        const int goals = frame->sides[slot].Score;
        const int against = frame->sides[slot == 0 ? 1 : 0].Score;
        outcomes.push_back(goals > against ? Outcome::Victory : goals < against ? Outcome::Defeat : Outcome::Draw);
    }
    return outcomes;
}

}  // namespace vandoria::server

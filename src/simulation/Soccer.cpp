/*
 * Builds a match as one Frame and advances it a tick at a time through a list of systems. Start
 * creates the frame and runs the systems' start functions, SetPlayerData stores a player's record
 * and signals it, and Step takes the inputs and runs the updates. A Tick made for the call gives
 * the systems both the frame and the caller's event list.
 */
#include "simulation/Soccer.h"

#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"
#include "simulation/match/SystemSetup.h"

namespace vandoria::sim {
namespace {

template <class... Kinds>
bool IsOneOf(const Event& event) {
    return (std::holds_alternative<Kinds>(event) || ...);
}

Frame NewFrame(const RuntimeConfig& config, int playerCount) {
    const SimulationConfig& settings = SimulationConfigs().Get(config.SimulationConfig);
    Frame frame = {.playerCount = playerCount,
                   .deltaTime = settings.deltaTime,
                   .gravity = settings.gravity,
                   .config = config,
                   .random = lockstep::Random(config.Seed)};
    // These two differ between a record and its copy from the wire, and the peers' frames must not.
    frame.config.mstate = {};
    frame.config.matchstate = {};
    CreateEntities(frame);
    return frame;
}

}  // namespace

Frame Soccer::Start(const RuntimeConfig& config, int playerCount, EventList& events) {
    if (playerCount < 1 || playerCount > kMaxPlayers) throw std::invalid_argument("a match has one or two players");
    if (!Maps().Find(config.Map)) throw std::invalid_argument("no map has the id " + std::to_string(config.Map));
    Frame frame = NewFrame(config, playerCount);
    Tick tick(frame, events);
    for (const System& system : SystemSetup::CreateSystems(config)) {
        if (system.start) system.start(tick);
    }
    return frame;
}

bool Soccer::SetPlayerData(Frame& frame, int player, std::span<const std::uint8_t> record, EventList& events) {
    const std::optional<RuntimePlayer> data = RuntimePlayer::FromByteArray(record);
    // A record that cannot be read or an index outside this match's players changes nothing: in a
    // match of one, player 1 is refused.
    if (!data || player < 0 || player >= frame.playerCount) return false;
    // Stored before the signal, so that its handlers find the new data in the frame.
    frame.SetPlayerData(player, *data);
    Tick tick(frame, events);
    signals::OnPlayerDataSet(tick, PlayerRef::FromIndex(player));
    return true;
}

void Soccer::Step(Frame& frame, std::span<const Input> inputs, EventList& events) {
    ++frame.tick;
    // Writes the slots without input too, or an input from the tick before would last.
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        frame.SetPlayerInput(slot, slot < std::ssize(inputs) ? inputs[slot] : Input());
    }
    Tick tick(frame, events);
    // Built anew from the frame's own configuration, so no list of systems has to be kept between
    // ticks.
    for (const System& system : SystemSetup::CreateSystems(frame.config)) system.update(tick);
}

bool Soccer::IsSynced(const Event& event) {
    return IsOneOf<EventKickOff, EventStartMatch, EventOnTeamEnter, EventOnGoal, EventCountDown, EventSuper>(event);
}

}  // namespace vandoria::sim

#pragma once

#include <span>

#include "platform/lockstep/runner/Game.h"
#include "simulation/map/Assets.h"
#include "simulation/records/Events.h"
#include "simulation/state/Frame.h"

namespace vandoria::sim {

/// The rules of a match, as a lockstep::Game: `lockstep::LocalRunner<Soccer>` plays one.
///
/// The same configuration, records and inputs give the same frames, bit for bit, in every build and on every
/// processor. Nothing is kept outside the frame, and no value in a record or an input is unsafe.
struct Soccer {
    using Config = RuntimeConfig;
    using Frame = sim::Frame;
    using Input = sim::Input;
    using Event = sim::Event;

    static constexpr int kMaxPlayers = kPlayerSlots;
    static constexpr int kTicksPerSecond = sim::kTicksPerSecond;

    /// Throws std::invalid_argument for an unknown map or settings asset, or a count other than 1 or 2.
    static Frame Start(const RuntimeConfig& config, int playerCount, EventList& events);

    /// The record is a RuntimePlayer's bytes. One that arrives during play starts the match again.
    static bool SetPlayerData(Frame& frame, int player, std::span<const std::uint8_t> record, EventList& events);

    /// A slot that is given no input reads as the neutral one.
    static void Step(Frame& frame, std::span<const Input> inputs, EventList& events);

    static bool IsSynced(const Event& event);
};

static_assert(lockstep::Game<Soccer>);

}  // namespace vandoria::sim

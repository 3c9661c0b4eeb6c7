#pragma once

#include <cstdint>
#include <functional>

#include "platform/lockstep/runner/Game.h"

namespace vandoria::lockstep {

/// How a runner reaches its owner. Each may be empty, is called from within Runner::Advance only, and may use the
/// runner but not destroy it.
template <Game G>
struct RunnerCallbacks {
    /// Once, before the first tick: the moment to send the local player's record.
    std::function<void()> onGameStart;
    /// Once for each tick, just before it runs.
    std::function<typename G::Input()> pollInput;
    /// Once for each event, with the tick that raised it. The frames already show that tick or a later one.
    std::function<void(const typename G::Event&, std::int32_t tick)> onEvent;
};

/// Keeps a game in step with real time, for one local player. Destroying it shuts the game down.
template <Game G>
class Runner {
public:
    using Frame = typename G::Frame;

    virtual ~Runner() = default;

    /// Runs the ticks that have become due in the real time since the last call.
    virtual void Advance(double seconds) = 0;

    /// Sends the local player's record, which reaches every client's game on one and the same tick.
    virtual void SendPlayerData(Bytes record) = 0;

    /// The local player's slot.
    virtual int LocalPlayer() const = 0;

    /// The latest frame that every player's input has confirmed.
    virtual const Frame& Verified() const = 0;
    /// The latest frame, which may rest on guessed input.
    virtual const Frame& Predicted() const = 0;
    /// The frame one tick before Predicted().
    virtual const Frame& Previous() const = 0;
    /// How far a view should blend from Previous() to Predicted(), in [0, 1].
    virtual float InterpolationFraction() const = 0;
};

}  // namespace vandoria::lockstep

#pragma once

#include <utility>
#include <vector>

#include "platform/lockstep/runner/Runner.h"
#include "platform/lockstep/runner/TickClock.h"

namespace vandoria::lockstep {

/// Runs a game for one player, in slot 0. Nothing is guessed, so every frame is verified and no tick runs twice.
template <Game G>
class LocalRunner final : public Runner<G> {
public:
    using Frame = typename G::Frame;

    /// Throws what G::Start throws for a configuration it cannot play.
    LocalRunner(const typename G::Config& config, RunnerCallbacks<G> callbacks)
        : callbacks(std::move(callbacks)), current(G::Start(config, 1, events)), previous(current) {}

    void Advance(double seconds) override {
        if (!std::exchange(started, true)) {
            if (callbacks.onGameStart) callbacks.onGameStart();
            DeliverEvents();
        }
        clock.Add(seconds);
        while (clock.TakeTick()) RunTick();
    }

    void SendPlayerData(Bytes record) override { records.push_back(std::move(record)); }

    int LocalPlayer() const override { return 0; }
    const Frame& Verified() const override { return current; }
    const Frame& Predicted() const override { return current; }
    const Frame& Previous() const override { return previous; }
    float InterpolationFraction() const override { return clock.Fraction(); }

private:
    void RunTick() {
        const typename G::Input inputs[] = {callbacks.pollInput ? callbacks.pollInput() : typename G::Input{}};
        previous = current;
        for (const Bytes& record : records) G::SetPlayerData(current, LocalPlayer(), record, events);
        records.clear();
        G::Step(current, inputs, events);
        DeliverEvents();
    }

    void DeliverEvents() {
        // Swapped out first, so that a handler that throws cannot make an event arrive twice.
        delivering.clear();
        delivering.swap(events);
        if (!callbacks.onEvent) return;
        for (const auto& event : delivering) callbacks.onEvent(event, current.tick);
    }

    RunnerCallbacks<G> callbacks;
    TickClock clock{G::kTicksPerSecond};
    std::vector<Bytes> records;
    std::vector<typename G::Event> events;
    std::vector<typename G::Event> delivering;
    Frame current;
    Frame previous;
    bool started = false;
};

}  // namespace vandoria::lockstep

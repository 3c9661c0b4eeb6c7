#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/lockstep/runner/Game.h"

namespace vandoria::lockstep {

/// A game's verified frame, the predicted frames ahead of it, and the events that are due from both.
template <Game G>
class Timeline {
public:
    using Frame = typename G::Frame;
    using Input = typename G::Input;
    using Inputs = std::array<Input, G::kMaxPlayers>;

    struct DueEvent {
        typename G::Event event;
        std::int32_t tick = 0;

        bool operator==(const DueEvent&) const = default;
    };

    /// Throws what G::Start throws.
    Timeline(const typename G::Config& config, int playerCount)
        : playerCount(playerCount),
          verified(G::Start(config, playerCount, raised)),
          predicted(verified),
          previous(verified) {
        Announce(0, true);
    }

    /// Before the first tick. False for a malformed record.
    bool SetPlayerData(int player, std::span<const std::uint8_t> record) {
        const bool accepted = G::SetPlayerData(verified, player, record, raised);
        predicted = previous = verified;
        Announce(0, true);
        return accepted;
    }

    /// Runs the next verified tick. The predicted frame is never left behind it.
    void Verify(const Inputs& inputs) {
        const bool reachesPrediction = verified.tick + 1 >= predicted.tick;
        if (reachesPrediction) previous = verified;
        Step(verified, inputs, true);
        if (reachesPrediction) predicted = verified;
        std::erase_if(foretold, [this](const DueEvent& known) { return known.tick <= verified.tick; });
    }

    void Predict(const Inputs& inputs) {
        previous = predicted;
        Step(predicted, inputs, false);
    }

    /// Runs the predicted ticks again from the verified frame, each with `guessFor(tick)`.
    void RollBack(const auto& guessFor) {
        const std::int32_t newest = predicted.tick;
        predicted = verified;
        while (predicted.tick + 1 < newest) Step(predicted, guessFor(predicted.tick + 1), false);
        if (predicted.tick < newest) Predict(guessFor(newest));
    }

    std::optional<DueEvent> TakeEvent() {
        if (due.empty()) return std::nullopt;
        const DueEvent next = due.front();
        due.pop_front();
        return next;
    }

    const Frame& Verified() const { return verified; }
    const Frame& Predicted() const { return predicted; }
    const Frame& Previous() const { return previous; }

private:
    void Step(Frame& frame, const Inputs& inputs, bool isFinal) {
        G::Step(frame, std::span<const Input>(inputs.data(), playerCount), raised);
        Announce(frame.tick, isFinal);
    }

    void Announce(std::int32_t tick, bool isFinal) {
        for (auto event = raised.begin(); event != raised.end(); ++event) {
            const DueEvent candidate{*event, tick};
            if (G::IsSynced(*event)) {
                if (isFinal) due.push_back(candidate);
            } else if (std::ranges::count(foretold, candidate) <= std::count(raised.begin(), event, *event)) {
                // Counted, not merely looked up: one tick may raise two equal events.
                foretold.push_back(candidate);
                due.push_back(candidate);
            }
        }
        raised.clear();
    }

    int playerCount;
    std::vector<typename G::Event> raised;
    Frame verified;
    Frame predicted;
    Frame previous;
    /// The unsynced events that have been announced for ticks that may run again.
    std::vector<DueEvent> foretold;
    std::deque<DueEvent> due;
};

}  // namespace vandoria::lockstep

#pragma once

#include "simulation/Soccer.h"

namespace vandoria::sim {

/// A match that is stepped by hand, between two middling sides: for benchmarks, replays and tests.
class PracticeMatch {
public:
    /// The standard settings for a local match in the city stadium.
    static RuntimeConfig Config(std::int32_t seed = 0);
    /// A record that is ready to play.
    static RuntimePlayer Player();

    /// Every player's record has arrived: one for a local match, else two.
    explicit PracticeMatch(const RuntimeConfig& config);
    /// A bot plays the home side too.
    static PracticeMatch BetweenBots(std::int32_t seed);

    void Step(const Input& home = {}, const Input& away = {});
    bool IsOver() const { return frame.CurrentMatchState == MatchState::Exit; }

    /// Everything raised since the list was last cleared.
    EventList events;
    Frame frame;
};

}  // namespace vandoria::sim

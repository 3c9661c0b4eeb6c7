/*
 * Gives the rule tests a match that is already in play, with shortcuts for placing the ball and
 * running ticks. The constructor steps through the kick-off, and the helpers then change the frame
 * directly between steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "simulation/practice/PracticeMatch.h"

namespace vandoria::sim {

template <class Kind>
std::vector<Kind> Raised(const EventList& events) {
    std::vector<Kind> found;
    for (const Event& event : events) {
        if (const Kind* wanted = std::get_if<Kind>(&event)) found.push_back(*wanted);
    }
    return found;
}

/// A match that has just kicked off; by default between two players who do nothing.
struct Pitch : PracticeMatch {
    // Turning isLocal off leaves both sides to the inputs passed to Step.
    static RuntimeConfig TwoPlayers(std::int32_t seed = 0) {
        RuntimeConfig config = Config(seed);
        config.isLocal = false;
        return config;
    }

    explicit Pitch(const RuntimeConfig& config = TwoPlayers()) : PracticeMatch(config) {
        while (!frame.InPlay()) Step();
        // Drops the events of the kick-off, so a test finds only what it caused itself.
        events.clear();
    }

    Footballer& Home(PlayerType role = PlayerType::Sniper) { return frame.footballers[static_cast<int>(role)]; }
    Footballer& Away(PlayerType role = PlayerType::Sniper) {
        // The away team follows the home team in the same array.
        return frame.footballers[kTeamSize + static_cast<int>(role)];
    }

    void PlaceBall(Vector3 position, Vector3 velocity = {}) {
        // The ball and its body must agree on the position.
        frame.ball.position = frame.ball.body.settledPosition = position;
        frame.ball.body.velocity = velocity;
    }

    void GiveBall(const Footballer& footballer) {
        PlaceBall(footballer.TransformPoint({0, 0, frame.config.minDistPossession}));
        // The footballer picks the ball up in these two ticks if his state allows it.
        Run(2);
    }

    void Run(int ticks, const Input& home = {}, const Input& away = {}) {
        for (int i = 0; i < ticks; ++i) Step(home, away);
    }
};

}  // namespace vandoria::sim

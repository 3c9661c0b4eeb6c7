#pragma once

#include "simulation/records/Events.h"
#include "simulation/state/Frame.h"

namespace vandoria::sim {

/// What every rule works on: the frame, with short names for its busiest parts, and the tick's events.
struct Tick {
    Tick(Frame& frame, EventList& events) : frame(frame), events(events) {}

    Frame& frame;
    EventList& events;
    const RuntimeConfig& config = frame.config;
    MatchBall& ball = frame.ball;
    lockstep::Random& random = frame.random;
    const Fixed dt = frame.deltaTime;

    void Raise(const Event& event) { events.push_back(event); }

    /// Known from the map, so also before `footballer.team` is set.
    Side& SideOf(const Footballer& footballer) { return frame.SideOf(footballer.link.Player); }

    /// The record that steers a side: its player's, or its agent's.
    const Input& InputOf(const Side& side) const {
        return side.isBot ? side.botInput : frame.GetPlayerInput(side.link.Player.Index());
    }

    /// A stat as a multiple of the weakest one.
    Fixed Rating(Fixed stat) const { return stat / config.unitStat; }

    bool InTutorialStep(TutorialState step) const { return config.isTutorial && frame.tutCurrent == step; }

    /// The tutorial's opponents stand still until its free play.
    bool IsFrozen(const Side& side) const {
        return side.isBot && config.isTutorial && frame.tutCurrent < TutorialState::FreePlay;
    }
};

}  // namespace vandoria::sim

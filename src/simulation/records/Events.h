#pragma once

#include <variant>
#include <vector>

#include "simulation/records/Types.h"

namespace vandoria::sim {

/// The start of every event about one footballer. It is never raised itself.
struct EventPlayerEvent {
    EntityRef entity;
    bool operator==(const EventPlayerEvent&) const = default;
};

struct EventTutorialStep {
    TutorialState tstate{};
    bool operator==(const EventTutorialStep&) const = default;
};

/// The countdown is over and play starts.
struct EventKickOff {
    bool operator==(const EventKickOff&) const = default;
};

/// Every player is in.
struct EventStartMatch {
    bool operator==(const EventStartMatch&) const = default;
};

/// A player's side has taken its stats.
struct EventOnTeamEnter {
    PlayerRef player;
    bool operator==(const EventOnTeamEnter&) const = default;
};

struct EventOnGoal {
    /// The side that scored.
    PlayerRef player;
    bool operator==(const EventOnGoal&) const = default;
};

struct EventCountDown {
    /// Whole seconds to the kick-off, 4 down to 1.
    std::int32_t value = 0;
    bool operator==(const EventCountDown&) const = default;
};

/// The scene of a super shot starts; the kick follows when it ends.
struct EventSuper : EventPlayerEvent {
    /// Which of the four scenes.
    std::int32_t SuperType = 0;
    Fixed superDuration;
    bool operator==(const EventSuper&) const = default;
};

/// A shot or a pass starts to charge.
struct EventStartShoot : EventPlayerEvent {};

/// A shot or a pass is released.
struct EventEndShoot : EventPlayerEvent {
    /// Of the ball, above the footballer's position.
    Fixed height;
    std::int32_t hotness = 0;
    bool operator==(const EventEndShoot&) const = default;
};

/// No rule raises the two strike events.
struct EventStartStrike : EventPlayerEvent {};

struct EventEndStrike : EventPlayerEvent {
    Fixed height;
    std::int32_t hotness = 0;
    bool operator==(const EventEndStrike&) const = default;
};

struct EventSlide : EventPlayerEvent {};

struct EventStun : EventPlayerEvent {
    /// The cause: `Tackling` fells the footballer, any other stuns him.
    PlayerState newstate{};
    bool operator==(const EventStun&) const = default;
};

/// A keeper is warned of a shot. It repeats on every tick of a high ball's flight.
struct EventDive : EventPlayerEvent {};

struct EventSaveBall : EventPlayerEvent {};

/// The ball is kicked, by a pass or a shot.
struct EventBallShoot {
    bool isSuper = false;
    bool operator==(const EventBallShoot&) const = default;
};

/// The free ball hits a wall or bounces on the ground.
struct EventBallImpact {
    bool isBarrier = false;
    Vector3 normal;
    bool operator==(const EventBallImpact&) const = default;
};

/// In a draw at full time, both `winner` and `lose` name the home player.
struct EventEndMatch {
    bool draw = false;
    PlayerRef winner;
    PlayerRef lose;
    bool operator==(const EventEndMatch&) const = default;
};

/// What a tick tells the client. An event's id is its index here.
using Event =
    std::variant<EventPlayerEvent, EventTutorialStep, EventKickOff, EventStartMatch, EventOnTeamEnter, EventOnGoal,
                 EventCountDown, EventSuper, EventStartShoot, EventEndShoot, EventStartStrike, EventEndStrike,
                 EventSlide, EventStun, EventDive, EventSaveBall, EventBallShoot, EventBallImpact, EventEndMatch>;

using EventList = std::vector<Event>;

}  // namespace vandoria::sim

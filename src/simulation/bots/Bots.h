#pragma once

#include "platform/lockstep/ai/StateMachine.h"
#include "simulation/control/FootballerControl.h"

namespace vandoria::sim {

using FootballerGraph = lockstep::StateMachine<FootballerControl>;
using FootballerAction = FootballerGraph::Action;
using FootballerDecision = lockstep::Decision<FootballerControl>;

/// What a side's agent works on.
struct TeamBot {
    Tick& tick;
    Side& side;

    /// Null until the players' records have arrived.
    Footballer* Selected() const { return tick.frame.FindFootballer(side.currentSelected); }
};

using TeamGraph = lockstep::StateMachine<TeamBot>;
using TeamAction = TeamGraph::Action;
using TeamDecision = lockstep::Decision<TeamBot>;

/// A place on a footballer's blackboard.
enum class BlackboardKey { KickRoll, RestRoll };

inline Fixed& BlackboardValue(Footballer& footballer, BlackboardKey key) {
    return footballer.agent.blackboard[static_cast<std::size_t>(key)];
}

/// A bot that is this near to a point stands on it.
inline constexpr Fixed kArrivalDistance = 0.1_fx;

/// Half of the draws make a run, and half a sprint.
inline Fixed DrawPace(Tick& tick) {
    return tick.random.Between(0.5_fx, 1);
}

inline void ReleaseStick(Input& input) {
    input.SetDirection({});
    input.MovementState = 0;
}

/// Points the stick at the target, or lets go of it on arrival. Returns whether there is still a way to go.
inline bool SteerToward(Input& input, const Footballer& footballer, Vector2 target) {
    const Vector2 way = target - footballer.position.XZ();
    const bool underway = way.Length() >= kArrivalDistance;
    underway ? input.SetDirection(way) : ReleaseStick(input);
    return underway;
}

}  // namespace vandoria::sim

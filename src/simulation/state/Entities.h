#pragma once

#include "platform/lockstep/ai/Agent.h"
#include "platform/lockstep/physics/Bodies.h"
#include "simulation/state/Components.h"

namespace vandoria::sim {

// A match has four kinds of entity, and none is ever created or destroyed. Each is its game component together with
// the parts that the engine underneath needs.

struct Entity : Transform {
    EntityRef entity;
};

struct MatchBall : Entity, Ball {
    lockstep::PhysicsBody body;

    Fixed GroundSpeed() const { return body.velocity.XZ().Length(); }
};

/// His position is at the height of the resting ball's centre, a ball's radius above his feet.
struct Footballer : Entity, SoccerPlayer {
    PlayerLink link;
    lockstep::CharacterController controller;
    lockstep::Agent agent;
};

/// It stands on the centre spot and faces the goal that it attacks.
struct Side : Entity, Team {
    PlayerLink link;
    lockstep::Agent agent;
};

/// It lies where the ball will come down, facing along the normal there.
struct LandingMarker : Entity, TrajectoryComponent {};

}  // namespace vandoria::sim

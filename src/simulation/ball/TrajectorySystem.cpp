/*
 * Predicts where a flying ball comes down and keeps the landing marker there. While the ball is
 * free, in play and has enough speed, also vertically, Update plots the path anew from its present
 * state, until a step meets ground or goal. The marker lives in the frame, so a later Update that
 * plots nothing still judges by the last landing place.
 */
#include "simulation/ball/TrajectorySystem.h"

#include "simulation/ball/BallSystem.h"
#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kSlowestFlight = 2;
constexpr Fixed kSlowestClimb = 0.25_fx;
constexpr int kTicksPerStep = 5;
/// The marker shows for a longer flight than this, until the ball has come this near to it.
constexpr Fixed kShortestMarkedFlight = 1;
constexpr Fixed kLandedDistance = 0.25_fx;

/// A flight ends on the ground or in a goal.
Colliders LandingPlaces(const Frame& frame) {
    Colliders places;
    for (const lockstep::Collider& collider : AllColliders(frame)) {
        if (collider.tag == kGroundTag || collider.userTag >= kGoalZoneTag) places.Add(collider);
    }
    return places;
}

void Land(Tick& tick, Vector3 start, const lockstep::Hit& landing) {
    // Sent again at each plot that ends in a goal, so one shot can signal on several ticks.
    if (const Side* side = tick.frame.FindSide(landing.collider->entity)) {
        signals::OnGoalShot(tick, side->link, landing.point);
    }
    LandingMarker& marker = tick.frame.marker;
    marker.trajpoint.Add(landing.point);
    // The start is where the ball is now, so this measures what is left of the flight.
    if (GroundDistance(start, landing.point) <= kShortestMarkedFlight) return;
    marker.isVisible = true;
    marker.position = landing.point;
    marker.rotation = Quaternion::LookRotation(landing.normal);
}

void PlotTrajectory(Tick& tick, Vector3 start, Vector3 startVelocity, Fixed timestep) {
    const Colliders places = LandingPlaces(tick.frame);
    LandingMarker& marker = tick.frame.marker;
    marker.trajpoint.Clear();
    marker.trajpoint.Add(start);
    Vector3 previous = start;
    for (int step = 1; step <= TrajectoryComponent::kMostSteps; ++step) {
        const Vector3 point = TrajectorySystem::PlotTrajectoryAtTime(tick.frame, start, startVelocity, timestep * step);
        // Casts from point to point, so a thin collider between two of them is not missed.
        const lockstep::HitList hits = LineCast(places, previous, point);
        if (!hits.empty()) return Land(tick, start, hits[0]);
        marker.trajpoint.Add(point);
        marker.position = previous = point;
    }
}

}  // namespace

void TrajectorySystem::Update(Tick& tick) {
    const MatchBall& ball = tick.ball;
    LandingMarker& marker = tick.frame.marker;
    if (!ball.currentOwner && tick.frame.InPlay()) {
        const Vector3 velocity = ball.body.velocity;
        const Fixed speed = velocity.Length();
        if (speed > kSlowestFlight && Abs(velocity.y) > kSlowestClimb) {
            PlotTrajectory(tick, ball.position, velocity, tick.dt * kTicksPerStep);
        }
        const bool hasLanded = GroundDistance(marker.position, ball.position) < kLandedDistance;
        // Leaves the marker as it is, shown or not, while the ball is on its way.
        if (!hasLanded && speed >= BallSystem::kRestingSpeed) return;
    }
    marker.isVisible = false;
}

Vector3 TrajectorySystem::PlotTrajectoryAtTime(const Frame& frame, Vector3 start, Vector3 startVelocity, Fixed time) {
    // With gravity 10 and an upward speed of 10, the ball is 2.5 up after half a second and level
    // again after one; BallisticVel counts on the same fall.
    return start + startVelocity * time + frame.gravity * (time * time);
}

}  // namespace vandoria::sim

/*
 * Carries a sphere through one step: out of any wall it was put in, along its flight with up to
 * kMostDeflections legs, and then through the calls to its listener. TravelTo and Touch collect
 * contacts on the way without calling anyone. Report then announces the new ones and rebuilds
 * body.contacts, by which the next step tells a new contact from a lasting one.
 */
#include "platform/lockstep/physics/SphereMotion.h"

#include <functional>
#include <utility>

namespace vandoria::lockstep {

void SphereMotion::Step(Vector3 gravity, Fixed deltaTime, ContactListener& listener) && {
    if (body.isKinematic) {
        // A path of no length moves nothing but still finds the triggers that the sphere is in.
        TravelTo(position, 0);
    } else {
        // Must come before the flight, since a sweep that starts inside a wall does not meet it.
        LeaveWalls();
        Fly(gravity * material.gravityScale, deltaTime);
    }
    // Set before the listener is called, so that any move it makes shows as a difference, both to
    // Report and to LeaveWalls in the next step.
    body.settledPosition = position;
    Report(listener);
}

void SphereMotion::LeaveWalls() {
    if (position == body.settledPosition) return;
    const Vector3 jump = LimitVelocity(position - body.settledPosition);
    position = SlideAlong(scene, body.settledPosition, body.settledPosition + jump, Margin(),
                          std::mem_fn(&Collider::IsStatic));
}

void SphereMotion::Fly(Vector3 gravity, Fixed deltaTime) {
    // Half of the pull before the move and half after it keeps a flight on its exact parabola.
    const Vector3 halfPull = gravity * deltaTime * 0.5_fx;
    body.velocity = LimitVelocity(body.velocity) + halfPull;
    Fixed timeLeft = deltaTime;
    for (int leg = 0; leg < kMostDeflections; ++leg) {
        const Vector3 to = position + body.velocity * timeLeft;
        const std::optional<Hit> hit = FirstObstacle(scene, position, to, Margin(), std::mem_fn(&Collider::IsStatic));
        TravelTo(hit ? hit->point : to, leg);
        if (!hit) break;
        Bounce(*hit, deltaTime);
        // A solid ends its leg, so it counts as fraction 1 and sorts behind the triggers passed on
        // the way to it.
        Touch({hit->collider, 1, hit->point, hit->normal}, leg);
        timeLeft = timeLeft * (1 - hit->fraction);
    }
    body.velocity += halfPull;
}

void SphereMotion::TravelTo(Vector3 to, int leg) {
    for (const Collider& trigger : scene) {
        if (!trigger.isTrigger) continue;
        // Sweep finds nothing when the path starts inside, so a trigger around the sphere is
        // tested first and counts as met at the start.
        const std::optional<Hit> hit = Overlaps(trigger) ? Hit{&trigger} : Sweep(trigger, position, to, Margin());
        if (hit) Touch(*hit, leg);
    }
    position = to;
}

void SphereMotion::Touch(Hit hit, int leg) {
    // Adding the leg makes one scale of the whole path: halfway along the third leg is 2.5.
    hit.fraction += leg;
    if (!((body.contacts | touched) & Bit(*hit.collider))) entered.Insert(hit);
    touched |= Bit(*hit.collider);
}

void SphereMotion::Bounce(const Hit& hit, Fixed deltaTime) {
    const bool onGround = hit.normal.y > 0;
    const Fixed impact = -Dot(body.velocity, hit.normal);
    const Fixed bounce = impact < material.slowestBounce ? 0 : onGround ? material.groundBounce : material.wallBounce;
    // An impact of 10 with a bounce of 0.5 adds 15 along the normal, which turns 10 inward into 5
    // outward.
    body.velocity += hit.normal * (impact * (1 + bounce));
    body.velocity = body.velocity * (1 - hit.collider->cushion);
    if (!onGround) return;
    const Vector2 roll = body.velocity.XZ();
    // The floor of 0 lets rolling loss stop the sphere but not reverse it.
    body.velocity.SetXZ(roll.Normalized() * Max(roll.Length() - material.rollingLoss * deltaTime, 0));
}

void SphereMotion::Report(ContactListener& listener) {
    std::uint32_t announced = std::exchange(body.contacts, 0);
    for (const Hit& hit : entered) {
        if (position != body.settledPosition) break;
        announced |= Bit(*hit.collider);
        hit.collider->isTrigger ? listener.OnTriggerEnter(*hit.collider) : listener.OnCollisionEnter(hit);
    }
    for (const Collider& collider : scene) {
        if (!(announced & Bit(collider))) continue;
        // A trigger lasts if the sphere is still in it, wherever the listener has put it, and a
        // solid if this step touched it. A trigger that was crossed entirely gets its enter call
        // but no stay.
        if (collider.isTrigger ? !Overlaps(collider) : !(touched & Bit(collider))) continue;
        body.contacts |= Bit(collider);
        if (collider.isTrigger) listener.OnTriggerStay(collider);
    }
}

}  // namespace vandoria::lockstep

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/lockstep/frame/FixedList.h"
#include "platform/lockstep/frame/References.h"
#include "platform/lockstep/math/Vector.h"

namespace vandoria::lockstep {

/// A box along the world's axes, or the upright cylinder that just fits in one.
struct Shape {
    Vector3 min;
    Vector3 max;
    bool isCylinder = false;

    /// The box between any two opposite corners.
    static Shape Box(Vector3 a, Vector3 b);
    static Shape Cylinder(Vector3 base, Fixed radius, Fixed height);

    /// A point meets the grown shape where a body with these half extents meets this one.
    Shape Grown(Vector3 margin) const { return {min - margin, max + margin, isCylinder}; }

    /// A point on the surface is outside.
    bool Contains(Vector3 point) const;
};

struct Collider {
    Shape shape;
    /// It reports what passes through it and stops nothing.
    bool isTrigger = false;
    /// What a static collider is, for the game.
    std::string_view tag;
    /// The owner of a dynamic collider, and what it is for the game.
    EntityRef entity;
    int userTag = 0;
    /// The share of its speed that it takes from a sphere that hits it, as a net does.
    Fixed cushion = 0;

    bool IsStatic() const { return !entity; }
};

inline constexpr std::size_t kMostColliders = 32;

/// At most kMostColliders, in the same order on every tick. The order decides ties.
using Scene = std::span<const Collider>;

struct Hit {
    const Collider* collider = nullptr;
    /// How far along the path, in [0, 1].
    Fixed fraction;
    Vector3 point;
    Vector3 normal;
};

/// Keeps its hits nearest first.
class HitList : public FixedList<Hit, kMostColliders> {
public:
    void Insert(const Hit& hit);
};

/// Where a body with the given half extents, centred on the path, first meets the collider. A path that starts inside
/// meets nothing.
std::optional<Hit> Sweep(const Collider& collider, Vector3 from, Vector3 to, Vector3 margin = {});

/// Every collider that the line enters, triggers too, nearest first.
HitList LineCast(Scene scene, Vector3 from, Vector3 to);

/// The first collider on the path that is no trigger and that `blocks` accepts.
std::optional<Hit> FirstObstacle(Scene scene, Vector3 from, Vector3 to, Vector3 margin,
                                 std::predicate<const Collider&> auto blocks) {
    std::optional<Hit> first;
    for (const Collider& collider : scene) {
        if (collider.isTrigger) continue;
        const std::optional<Hit> hit = Sweep(collider, from, to, margin);
        if (hit && (!first || hit->fraction < first->fraction) && blocks(collider)) first = hit;
    }
    return first;
}

/// Enough to come to rest in a corner.
inline constexpr int kMostDeflections = 4;

/// Moves toward `to`, sliding along the obstacles on the way, and returns where the move ends.
Vector3 SlideAlong(Scene scene, Vector3 from, Vector3 to, Vector3 margin, std::predicate<const Collider&> auto blocks) {
    for (int leg = 0; leg < kMostDeflections; ++leg) {
        const std::optional<Hit> hit = FirstObstacle(scene, from, to, margin, blocks);
        if (!hit) return to;
        from = hit->point;
        to -= hit->normal * Dot(to - from, hit->normal);
    }
    return from;
}

/// Holds each component to a speed that no game reaches, so that absurd settings cannot overflow a sweep.
Vector3 LimitVelocity(Vector3 velocity);

}  // namespace vandoria::lockstep

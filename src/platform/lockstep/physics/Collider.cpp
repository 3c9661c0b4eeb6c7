/*
 * Sweeps a body against boxes and upright cylinders by growing the shape by the body's half
 * extents, so that the body becomes a point and its path a line. Sweep drops plain misses first,
 * then Intersect narrows a Passage by pairs of faces or by the circle and turns its entry into a
 * Hit. A point on a surface counts as outside throughout, which lets a body rest on a face and
 * slide along it.
 */
#include "platform/lockstep/physics/Collider.h"

#include <algorithm>

namespace vandoria::lockstep {
namespace {

constexpr Fixed Vector3::*kAxes[] = {&Vector3::x, &Vector3::y, &Vector3::z};

Vector2 Centre(const Shape& shape) {
    return (shape.min + shape.max).XZ() * 0.5_fx;
}

// Read from the x extent alone, so a cylinder's margin must be equal in x and z.
Fixed Radius(const Shape& cylinder) {
    return (cylinder.max.x - cylinder.min.x) / 2;
}

bool PassesClear(Fixed from, Fixed to, Fixed min, Fixed max) {
    return Max(from, to) <= min || Min(from, to) >= max;
}

/// The stretch of a path that lies inside a shape, narrowed one pair of faces at a time.
struct Passage {
    // Below 0 until a face is entered from outside, which is how Intersect knows a path that
    // starts inside.
    Fixed enter = -1;
    Fixed exit = 1;
    Vector3 normal;

    void Narrow(std::optional<Fixed> faceEnter, Fixed faceExit, Vector3 faceNormal) {
        exit = Min(exit, faceExit);
        // The line is inside only once it has passed the last of its entries, so the latest one
        // wins. A tie keeps the earlier normal: a box edge met exactly counts as the x face before
        // the y or z face.
        if (!faceEnter || *faceEnter <= enter) return;
        enter = *faceEnter;
        normal = faceNormal;
    }
};

void ClipToSlab(Passage& passage, const Shape& shape, Vector3 from, Vector3 path, Fixed Vector3::*axis) {
    const Fixed step = path.*axis;
    // PassesClear has already ruled out a path that runs beside the slab, so one without movement
    // on this axis is within it throughout.
    if (step == 0) return;
    // For a slab from 2 to 4, a start at 0 and a step of 8, these are 2 and 4: the path enters at
    // 0.25 and leaves at 0.5.
    const Fixed toNear = (step > 0 ? shape.min : shape.max).*axis - from.*axis;
    const Fixed toFar = (step > 0 ? shape.max : shape.min).*axis - from.*axis;
    const bool startsOutside = step > 0 ? toNear >= 0 : toNear <= 0;
    Vector3 normal;
    normal.*axis = step > 0 ? -1 : 1;
    passage.Narrow(startsOutside ? std::optional(toNear / step) : std::nullopt, toFar / step, normal);
}

void ClipToCircle(Passage& passage, const Shape& cylinder, Vector3 from, Vector3 path) {
    const Vector2 toCentre = Centre(cylinder) - from.XZ();
    const Fixed radius = Radius(cylinder);
    const bool startsOutside = toCentre.Length() >= radius;
    const Vector2 heading = path.XZ().Normalized();
    const Fixed along = Dot(toCentre, heading);
    // Pythagoras gives half the length of the line inside the circle. With radius 5 and a centre
    // 10 ahead and 3 to the side, it is 25 - (109 - 100) = 16, so the rim is met at 10 - 4 = 6.
    const Fixed halfChordSquared = radius * radius - (Dot(toCentre, toCentre) - along * along);
    // An exit of -1 forces a miss, because enter is then either still -1, which is below 0, or
    // greater than exit.
    if (startsOutside && (along <= 0 || halfChordSquared <= 0)) return passage.Narrow(std::nullopt, -1, {});

    const Fixed length = path.XZ().Length();
    if (length == 0) return;
    const Fixed halfChord = Sqrt(halfChordSquared);
    // Rounding can put the rim a hair behind a body that touches it, and a negative fraction would
    // be taken for a start inside.
    const Fixed toRim = Max(along - halfChord, 0);
    passage.Narrow(startsOutside ? std::optional(toRim / length) : std::nullopt, (along + halfChord) / length,
                   Vector3::OnGround((heading * toRim - toCentre).Normalized()));
}

std::optional<Hit> Intersect(const Collider& collider, const Shape& shape, Vector3 from, Vector3 path) {
    Passage passage;
    if (shape.isCylinder) {
        ClipToSlab(passage, shape, from, path, &Vector3::y);
        ClipToCircle(passage, shape, from, path);
    } else {
        for (const auto axis : kAxes) ClipToSlab(passage, shape, from, path, axis);
    }
    if (passage.enter < 0 || passage.enter > passage.exit) return std::nullopt;

    // A hit on a flat face lies exactly on it, so that what slides or rolls along the face never sinks in.
    Hit hit = {&collider, passage.enter, from + path * passage.enter, passage.normal};
    for (const auto axis : kAxes) {
        // A cylinder struck squarely along x or z comes here too, and there its rim and its box
        // share the same coordinate.
        if (Abs(hit.normal.*axis) == 1) hit.point.*axis = (hit.normal.*axis < 0 ? shape.min : shape.max).*axis;
    }
    return hit;
}

}  // namespace

Shape Shape::Box(Vector3 a, Vector3 b) {
    return {{Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)}, {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)}};
}

Shape Shape::Cylinder(Vector3 base, Fixed radius, Fixed height) {
    return {base - Vector3{radius, 0, radius}, base + Vector3{radius, height, radius}, true};
}

bool Shape::Contains(Vector3 point) const {
    const bool inBox =
        min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y && min.z < point.z && point.z < max.z;
    return inBox && (!isCylinder || Distance(point.XZ(), Centre(*this)) < Radius(*this));
}

void HitList::Insert(const Hit& hit) {
    // Equal fractions go behind those already present, so ties keep the order of insertion, which
    // in LineCast is that of the scene.
    Hit* place = std::ranges::upper_bound(*this, hit.fraction, {}, &Hit::fraction);
    Add(hit);
    std::rotate(place, end() - 1, end());
}

std::optional<Hit> Sweep(const Collider& collider, Vector3 from, Vector3 to, Vector3 margin) {
    const Shape shape = collider.shape.Grown(margin);
    if (PassesClear(from.z, to.z, shape.min.z, shape.max.z) || PassesClear(from.x, to.x, shape.min.x, shape.max.x) ||
        PassesClear(from.y, to.y, shape.min.y, shape.max.y)) {
        return std::nullopt;
    }
    return Intersect(collider, shape, from, to - from);
}

HitList LineCast(Scene scene, Vector3 from, Vector3 to) {
    HitList hits;
    for (const Collider& collider : scene) {
        if (const std::optional<Hit> hit = Sweep(collider, from, to)) hits.Insert(*hit);
    }
    return hits;
}

Vector3 LimitVelocity(Vector3 velocity) {
    constexpr Fixed kLimit = 500;
    for (const auto axis : kAxes) velocity.*axis = Clamp(velocity.*axis, -kLimit, kLimit);
    return velocity;
}

}  // namespace vandoria::lockstep

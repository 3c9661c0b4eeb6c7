/*
 * Builds rotations as unit quaternions from half-angle turns about the world axes, and combines
 * and applies them. In a product the right-hand rotation acts first, which fixes the order of the
 * factors in Euler and LookRotation. Applying a rotation to a vector relies on unit length, and
 * Blend restores that length after mixing two rotations.
 */
#include "platform/lockstep/math/Quaternion.h"

namespace vandoria::lockstep {
namespace {

/// Above this cosine the arc between two rotations is as good as straight.
constexpr Fixed kNearlyParallel = 0.995_fx;

// The axis must have length 1, or the result is not a unit quaternion.
Quaternion AboutAxis(Vector3 axis, Fixed radians) {
    const Vector3 part = axis * Sin(radians / 2);
    return {part.x, part.y, part.z, Cos(radians / 2)};
}

Fixed Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Blend(const Quaternion& a, Fixed aWeight, const Quaternion& b, Fixed bWeight) {
    const Quaternion sum = {a.x * aWeight + b.x * bWeight, a.y * aWeight + b.y * bWeight, a.z * aWeight + b.z * bWeight,
                            a.w * aWeight + b.w * bWeight};
    const Fixed length = Sqrt(Dot(sum, sum));
    return {sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    return AboutAxis(kUp, radians.y) * AboutAxis(kRight, radians.x) * AboutAxis(kForward, radians.z);
}

Quaternion Quaternion::Yaw(Fixed degrees) {
    return AboutAxis(kUp, degrees * kDegreesToRadians);
}

Quaternion Quaternion::LookRotation(Vector3 direction) {
    // The pitch acts first, about X, and the yaw then carries it round. For a direction straight
    // up the ground part is zero, so the yaw is 0 and only the pitch of -90 degrees remains.
    return LookRotation(direction.XZ()) * AboutAxis(kRight, Atan2(-direction.y, direction.XZ().Length()));
}

Quaternion Quaternion::LookRotation(Vector2 groundDirection) {
    // The arguments are x before y because yaw is measured from +Z toward +X: (1, 0) gives 90
    // degrees.
    return AboutAxis(kUp, Atan2(groundDirection.x, groundDirection.y));
}

Quaternion operator*(const Quaternion& second, const Quaternion& first) {
    const Vector3 a = {second.x, second.y, second.z};
    const Vector3 b = {first.x, first.y, first.z};
    const Vector3 axis = b * second.w + a * first.w + Cross(a, b);
    return {axis.x, axis.y, axis.z, second.w * first.w - Dot(a, b)};
}

Vector3 operator*(const Quaternion& rotation, Vector3 vector) {
    const Vector3 axis = {rotation.x, rotation.y, rotation.z};
    const Vector3 twist = Cross(axis, vector) * 2;
    return vector + twist * rotation.w + Cross(axis, twist);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, Fixed fraction) {
    if (from == to) return to;
    Fixed toWeight = Clamp(fraction, 0, 1);
    Fixed fromWeight = 1 - toWeight;
    const Fixed cosine = Dot(from, to);
    // Nearer to parallel the sine approaches 0 and dividing by it would lose precision, so the
    // plain weights stay and Blend normalizes the sum.
    if (Abs(cosine) < kNearlyParallel) {
        const Fixed sine = Sqrt(1 - cosine * cosine);
        const Fixed arc = Atan2(sine, Abs(cosine));
        fromWeight = Sin(arc * fromWeight) / sine;
        toWeight = Sin(arc * toWeight) / sine;
    }
    // A quaternion and its negative are the same rotation; flipping the weight on a negative
    // cosine takes the shorter arc.
    return Blend(from, fromWeight, to, cosine < 0 ? -toWeight : toWeight);
}

}  // namespace vandoria::lockstep

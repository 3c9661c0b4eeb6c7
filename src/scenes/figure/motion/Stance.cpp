/*
 * Arithmetic on whole stances, which lets key frames be blended, mirrored and moved like plain
 * numbers.
 */
#include "scenes/figure/motion/Stance.h"

namespace vandoria::figure {
namespace {

// Relies on the order in which `Stance` declares its fields; a new field must be added here too,
// or it falls back to its default.
template <class Operation>
Stance Combine(const Stance& a, const Stance& b, Operation op) {
    return {op(a.body, b.body),       op(a.spine, b.spine),       op(a.head, b.head),       op(a.rightArm, b.rightArm),
            op(a.leftArm, b.leftArm), op(a.rightLeg, b.rightLeg), op(a.leftLeg, b.leftLeg), op(a.place, b.place)};
}

}  // namespace

Stance operator+(const Stance& a, const Stance& b) {
    return Combine(a, b, std::plus());
}

Stance operator-(const Stance& a, const Stance& b) {
    return Combine(a, b, std::minus());
}

Stance operator*(const Stance& stance, float factor) {
    return Combine(stance, stance, [factor](auto value, auto) { return value * factor; });
}

Stance Mirrored(Stance stance) {
    // Pitch survives a mirror, yaw and roll change sign. Limb angles are relative to their own
    // side, so swapping them is enough.
    for (Vec3* angles : {&stance.body, &stance.spine, &stance.head}) *angles *= Vec3(1, -1, -1);
    std::swap(stance.rightArm, stance.leftArm);
    std::swap(stance.rightLeg, stance.leftLeg);
    stance.place.x = -stance.place.x;
    return stance;
}

// The turn is added to the stance's own, but the place replaces the old one.
Stance Moved(Stance stance, Vec3 turn, Vec3 place) {
    stance.body += turn;
    stance.place = place;
    return stance;
}

Motion Through(std::vector<Key<Stance>> keys) {
    return [keys = std::move(keys)](float seconds) { return ValueAt(keys, seconds); };
}

}  // namespace vandoria::figure

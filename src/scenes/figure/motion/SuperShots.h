#pragma once

#include "scenes/figure/motion/Stance.h"

namespace vandoria::figure {

/// The footballer's part in a super shot's scene, and the ball's, both in the figure's space. He shoots along +Z.
struct SuperShot {
    float duration;
    /// When the boot meets the ball.
    float strikeTime;
    Motion body;
    /// For `ValueAt`.
    std::vector<Key<Vec3>> ball;
};

/// By "SuperType": the overhead kick, the whirlwind, the meteor and the cannon.
const std::vector<SuperShot>& SuperShots();

}  // namespace vandoria::figure

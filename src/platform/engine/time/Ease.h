#pragma once

namespace vandoria {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// How far a motion has come at `t`, from 0 to 1. The back and elastic curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace vandoria

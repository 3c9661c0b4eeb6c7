#pragma once

#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Starts its object's animator part of the way through, so that neighbours are out of step.
class RandomAnimatorStart : public Component {
public:
    float offset = 0;
    /// Draws `offset`, after reseeding the engine's generator with `seed`.
    bool randomize = false;
    int seed = 1000;

private:
    void OnFirstFrame() override;
};

}  // namespace vandoria

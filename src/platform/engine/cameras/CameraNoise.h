#pragma once

#include "platform/engine/Maths.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Shakes the `FollowRig` of its object.
class CameraNoise : public Component {
public:
    Quat Wobble() const;

    /// 0 is still, and 1 a hearty shake.
    float amplitudeGain = 0;
    float frequencyGain = 1;

protected:
    void Update() override;

private:
    float phase = 0;
    /// Follows the gain, so that a shake dies away.
    float amplitude = 0;
};

}  // namespace vandoria

#pragma once

#include "platform/engine/animation/Animator.h"

namespace vandoria {

/// Makes the crowd of its object's animator cheer now and then, and at every goal.
class AudienceScript : public Component {
public:
    /// 0 is a murmur, and 1 the cheer for a goal.
    void Cheers(int i);

private:
    void OnFirstFrame() override;
    void Update() override;
    void PlanNextCheer();

    Ref<Animator> animator;
    double nextcheer = 0;
};

}  // namespace vandoria

#pragma once

#include "platform/engine/animation/Animator.h"
#include "platform/ui/controls/Slider.h"

namespace vandoria {

/// Makes a full super meter glow, and the shoot button with it, through their animators' switch "IsSuper".
class SuperBarFX : public Component {
public:
    Ref<Slider> slider;
    Ref<Animator> anim;
    /// Optional.
    Ref<Animator> buttonanim;

private:
    static constexpr float kAsGoodAsFull = 99;

    void Update() override {
        if (!slider || !anim || issuper == (slider->Value() >= kAsGoodAsFull)) return;
        issuper = !issuper;
        anim->SetBool("IsSuper", issuper);
        if (buttonanim) buttonanim->SetBool("IsSuper", issuper);
    }

    bool issuper = false;
};

}  // namespace vandoria

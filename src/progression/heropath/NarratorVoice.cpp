/*
 * Passes the mood of each line to the figure's animator.
 */
#include "progression/heropath/NarratorVoice.h"

#include "platform/engine/animation/Animator.h"

namespace vandoria {

void NarratorVoice::Advance(bool isGood) {
    // Set before the trigger, so the transition finds the new mood.
    animator->SetInteger("State", isGood ? 1 : -1);
    animator->SetTrigger("Advance");
}

Task NarratorVoice::Begin() {
    co_await Seconds(1);
    if (startTalking) Advance(false);
}

}  // namespace vandoria

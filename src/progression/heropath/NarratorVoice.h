#pragma once

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Animator;

/// Makes a figure react to each line of the hero path.
class NarratorVoice : public Component {
public:
    void Advance(bool isGood);

    /// Has the integer "State", 1 for pleased and -1 for cross, and the trigger "Advance".
    Ref<Animator> animator;
    /// He grumbles by himself a second after his first frame.
    bool startTalking = false;

private:
    void OnFirstFrame() override { Run(Begin()); }
    Task Begin();
};

}  // namespace vandoria

#pragma once

#include "platform/ui/controls/Toggle.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {

/// A toggle with a click sound.
class ToggleExt : public Toggle {
public:
    void OnPointerClick(const PointerEvent& event) override {
        Toggle::OnPointerClick(event);
        if (!onPressedEvent.empty()) SoundManager::Instance()->PlayOneShot(onPressedEvent);
    }

    std::string onPressedEvent;
};

}  // namespace vandoria

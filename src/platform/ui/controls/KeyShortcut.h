#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/ui/controls/Button.h"

namespace vandoria {

/// Lets a key press the button on its object.
class KeyShortcut : public Component {
public:
    explicit KeyShortcut(std::string key) : key(std::move(key)) {}

private:
    void Update() override {
        if (Service<Keyboard>().WentDown(key)) Object().Get<Button>()->OnPointerClick({});
    }

    std::string key;
};

}  // namespace vandoria

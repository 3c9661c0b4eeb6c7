#pragma once

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Button;

/// Makes a button share the player's referral link.
class ShareBranch : public Component {
public:
    void Share();

    /// When it is not set, the one on this object.
    Ref<Button> button;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vandoria

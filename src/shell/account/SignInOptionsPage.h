#pragma once

#include <optional>

#include "platform/ui/layout/Rect.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// Takes a nickname, and lets the player go on without an account.
class SignInOptionsPage : public Page {
public:
    void OnNicknameChanged(const std::string& value);
    void OnSkipped();
};

/// Every way to sign in, on a list that slides in from below.
class AllSignInOptionsPage : public Page {
public:
    void Show() override;

    Ref<Rect> optionsContainer;

private:
    /// Taken once, since a later showing may find the list in mid-slide.
    std::optional<Vec3> startOptContainerPos;
};

}  // namespace vandoria

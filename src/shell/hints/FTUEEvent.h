#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace vandoria {

class Rect;

/// A first-time hint, shown once on a device.
struct FTUEEvent {
    bool isUsed() const;
    void SetEvent() const;

    /// Its key in the preferences.
    std::string nameEvent;
    /// In English; empty for the hand alone.
    std::string text;
    Ref<Rect> targetGlove;
    Ref<Rect> targetText;
    /// It waits for the player to act, and no other hint is shown until it is hidden.
    bool useTrigger = false;
    /// Called by its screen when the player has acted.
    Callback<> trigger;
};

}  // namespace vandoria

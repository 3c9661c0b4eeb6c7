#pragma once

#include <string>

#include "platform/base/Event.h"

namespace vandoria::device {

/// The links that open the game. They can carry tokens, so they are not to be logged whole.
struct DeepLinks {
    /// The one with which it was started, if any.
    std::string launchLink;
    /// One has arrived while it runs.
    Event<const std::string&> onActivated;
};

}  // namespace vandoria::device

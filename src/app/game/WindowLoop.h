#pragma once

#include <functional>

#include "app/game/GameOptions.h"

namespace vandoria {

/// Plays in a window, with sound and in real time, until the player quits. `start` loads the first scene.
void PlayInWindow(const GameOptions& options, const std::function<void()>& start);

}  // namespace vandoria

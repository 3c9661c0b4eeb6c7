#pragma once

#include <functional>

#include "app/game/GameOptions.h"

namespace vandoria {

/// The `main` of a program that runs the game: reads the settings, then returns what `run` returns, or says what
/// stopped it.
int RunProgram(Settings& settings, int argc, const char* const* argv,
               const std::function<int(const GameOptions&)>& run);

}  // namespace vandoria

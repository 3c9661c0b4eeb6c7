#pragma once

namespace vandoria {

/// The scene that a launch begins with.
inline constexpr char kBootScene[] = "Boot";

/// Tells the running engine of every scene and template of the game.
void RegisterScenes();

}  // namespace vandoria

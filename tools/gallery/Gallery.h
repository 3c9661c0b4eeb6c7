#pragma once

namespace vandoria {

/// Loads a scene, which is not part of the game, that shows every widget and every kind of pop-up.
void OpenGallery();

}  // namespace vandoria

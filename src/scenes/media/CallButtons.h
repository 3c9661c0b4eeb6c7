#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The call buttons of a match screen, the microphone switch and the earpiece switch, in a row or a column that takes
/// the size of its content: place it with `At`. They show while a video chat runs and the stream's layer is hidden.
Box AddCallButtons(const Node& parent, Axis direction = kVertical);

}  // namespace vandoria

#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The pages that ask for the camera and the microphone, and for notifications.
void BuildPermissionPages(const Node& pages);

}  // namespace vandoria

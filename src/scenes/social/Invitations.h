#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The carousel of invitations to a match, above the pages.
void AddMatchInvitations(SceneObject& scene);

}  // namespace vandoria

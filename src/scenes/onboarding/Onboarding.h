#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The player's name and picture, and his first team.
void BuildProfileCreationPages(const Node& pages);
/// His age, and what he agrees to.
void BuildConsentPages(const Node& pages);

}  // namespace vandoria

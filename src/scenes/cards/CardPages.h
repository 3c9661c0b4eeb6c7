#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// "NewPlayerPage" and "NewTeamPage".
void BuildRevealPages(const Node& pages);
void BuildLootBoxPage(const Node& pages);

}  // namespace vandoria

/*
 * Declares the functions that build the card, loot box and player pages under `pages`.
 */
#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// "NewPlayerPage" and "NewTeamPage".
void BuildRevealPages(const Node& pages);
void BuildLootBoxPage(const Node& pages);
void BuildTeamRosterPage(const Node& pages);
void BuildSoccerInfoPage(const Node& pages);

}  // namespace vandoria

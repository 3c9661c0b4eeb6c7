#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The friends page, and the two pages that find friends in the address book.
void BuildFriendPages(const Node& pages);

}  // namespace vandoria

#pragma once

#include <vector>

#include "server/economy/Inventory.h"

namespace vandoria::server {

/// The caller's four cards, in role order. The first call grants him the starter team.
std::vector<Stack> RosterOf(Call& call);

}  // namespace vandoria::server

#pragma once

#include <string>

namespace vandoria {

class Page;

/// The road from a new account to the dashboard, which several pages put the player back on.
namespace Routing {

/// Whether the session knows enough of the player.
bool CanRoute();

/// Shows the first page whose business the player has not finished.
void ShowNextPage(Page& from, const std::string& displayName);

}  // namespace Routing
}  // namespace vandoria

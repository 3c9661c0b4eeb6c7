#pragma once

#include <string>

namespace vandoria {

class Page;

/// The road from a new account to the dashboard, which several pages put the player back on.
namespace Routing {

/// Whether the session knows enough of the player.
bool CanRoute();

/// Whether the player came by a partner team's link, or is to be treated so.
bool IsInvitedByTeam();
/// That team's tag.
std::string InvitingTeamTag();

/// Shows the first page whose business the player has not finished.
void ShowNextPage(Page& from, const std::string& displayName);

/// Stores the player's team behind the loading screen, and enters the tutorial. After a failure he is still on `from`.
void EnterTutorialWithTeam(Page& from);

}  // namespace Routing
}  // namespace vandoria

#pragma once

#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

/// A new account with the starting balances and a stock avatar. Returns its id.
std::string CreatePlayer(Call& call);

/// The id as it is stored, for one that may have been typed by hand; refuses an unknown one.
std::string RequirePlayer(Call& call, const std::string& id);
/// The same, and refuses the caller himself.
std::string RequireOtherPlayer(Call& call, const std::string& id);

// Each of these tells what the caller may know of `player`.
online::PlayerProfile ProfileOf(Call& call, const std::string& player);
online::AccountInfo AccountInfoOf(Call& call, const std::string& player);
online::CombinedInfo CombinedInfoOf(Call& call, const std::string& player, const online::InfoSelection& wanted);

/// The address in the form it is stored in; refuses one that is none.
std::string RequireEmail(const std::string& address);

}  // namespace vandoria::server

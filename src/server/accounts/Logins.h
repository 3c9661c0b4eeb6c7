#pragma once

#include <string>

#include "server/accounts/Sessions.h"
#include "server/api/Call.h"

namespace vandoria::server {

/// Starts a session of `player` and gathers what a client needs to begin.
online::LoginResult LogIn(Call& call, const std::string& player, bool newlyCreated,
                          const online::InfoSelection& wanted = online::InfoSelection::Everything(),
                          const SessionMarks& marks = {});

/// Counts an account about to be made from the caller's address, or refuses it when that address has made too many.
void CountNewAccount(Call& call);

/// Empty when the account has none.
std::string CustomIdOf(Call& call, const std::string& player);
/// The custom id by which another phone reaches the account after an e-mail login. It is the phones' own ids that
/// stay private, so that a password reset can take this one, with all that was linked through it, and spare them.
std::string HandOutCustomId(Call& call, const std::string& player);
void EndHandedOutIdsOf(Call& call, const std::string& player);

}  // namespace vandoria::server

#pragma once

#include <string>
#include <vector>

#include "server/api/Call.h"

namespace vandoria::server {

/// In the order they were made.
std::vector<std::string> FriendsOf(Call& call, const std::string& player);
/// The id as it is stored; refuses anyone who is not the caller's friend.
std::string RequireFriend(Call& call, const std::string& id);

}  // namespace vandoria::server

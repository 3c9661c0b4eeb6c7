#pragma once

#include <string>
#include <vector>

#include "platform/online/wire/ScriptReplies.h"
#include "server/api/Call.h"

namespace vandoria::server {

/// The tags of the partner links that the caller came through.
std::vector<std::string> TeamTagsOf(Call& call);
/// Whether the caller lets his data go to the partner club, has declined, or has not been asked.
online::TagStatus SharingStatusOf(Call& call);
bool HasGivenEmail(Call& call);

}  // namespace vandoria::server

#pragma once

#include <optional>
#include <string>

/// The id with which this device logs in. It alone opens the account, so it is kept with the credentials and is never
/// logged.
namespace vandoria::StoredCustomId {

inline constexpr char prefsKeys[] = "PlayFabCustomID";

/// An id that is found in the plain preferences is moved to the credentials.
std::optional<std::string> Read();
void Write(const std::string& id);
void Forget();

}  // namespace vandoria::StoredCustomId

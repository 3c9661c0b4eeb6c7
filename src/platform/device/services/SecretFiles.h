#pragma once

#include <optional>
#include <string>

// For the files whose loss would cut a player off from an account.
namespace vandoria::device {

/// Bytes that nobody can guess.
std::string SecretBytes(size_t count);

/// Nothing when there is no such file. One that is there but cannot be read throws `std::system_error`, so that it is
/// not taken for missing and replaced.
std::optional<std::string> ReadSecretFile(const std::string& path);

/// Renames the file to a name that is not taken, and says so in the log. Throws `std::system_error` when it cannot.
void SetAsideDamagedFile(const std::string& path);

}  // namespace vandoria::device

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandoria {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file so that a crash leaves either the old or the new contents. Only its owner may read it.
/// Throws `std::system_error`, which names the file, when that fails.
void WriteFileAtomically(const std::string& path, std::string_view contents);

/// Where a file of the game's assets/ or of the server's data/ folder is, wherever the program was started from.
std::string AssetPath(std::string_view name);
std::string DataPath(std::string_view name);

}  // namespace vandoria

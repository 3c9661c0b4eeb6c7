#pragma once

#include <string_view>

namespace vandoria {

/// Versions of numbers and dots compare piece by piece, a missing piece being 0. Any others compare as text.
bool IsOlderVersion(std::string_view version, std::string_view than);

}  // namespace vandoria

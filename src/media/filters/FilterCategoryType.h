#pragma once

namespace vandoria {

enum class FilterCategoryType { Flags = 0, Hats = 1, Glasses = 2 };

/// "Flags", "Hats" or "Glasses".
const char* NameOf(FilterCategoryType type);

}  // namespace vandoria

#pragma once

namespace vandoria {

enum class CurrencyType { PRESTIGE, COIN, GEMS };

/// "PRESTIGE", "COIN" or "GEMS".
constexpr const char* NameOf(CurrencyType type) {
    return type == CurrencyType::PRESTIGE ? "PRESTIGE" : type == CurrencyType::COIN ? "COIN" : "GEMS";
}

}  // namespace vandoria

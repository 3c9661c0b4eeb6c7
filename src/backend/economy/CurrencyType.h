#pragma once

namespace vandoria {

enum class CurrencyType { PRESTIGE, COIN, GEMS };

}  // namespace vandoria

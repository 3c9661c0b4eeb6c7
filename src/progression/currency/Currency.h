#pragma once

#include "backend/economy/CurrencyType.h"

namespace vandoria {

/// A price.
struct Currency {
    CurrencyType resourceType = CurrencyType::PRESTIGE;
    int resourceValue = 0;
};

}  // namespace vandoria

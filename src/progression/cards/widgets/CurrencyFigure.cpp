/*
 * Writes an amount with a plus sign and picks the pile whose place among the children equals the
 * number of steps that the amount reaches.
 */
#include "progression/cards/widgets/CurrencyFigure.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "progression/cards/widgets/CardDisplay.h"

namespace vandoria {

void CurrencyFigure::SetAmmount(int amount) {
    ShowText(gemsValue, "+" + std::to_string(amount));
    const auto reached = std::ranges::count_if(steps, [amount](int step) { return amount >= step; });
    // With the default steps 12 reaches 1, 5 and 10 and picks child 3; an amount past the last
    // pile stays on that pile.
    ShowOnlyChild(*spriteContainer, static_cast<int>(std::min(reached, std::ssize(spriteContainer->Children()) - 1)));
}

}  // namespace vandoria

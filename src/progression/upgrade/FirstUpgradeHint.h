#pragma once

namespace vandoria {

struct FTUEEvent;

/// Calls the trigger of a hint that is still unused, or retires the hint once the player has upgraded a card.
void OfferFirstUpgradeHint(const FTUEEvent& hint);

}  // namespace vandoria

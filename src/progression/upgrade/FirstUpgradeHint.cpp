/*
 * Looks through the player's cards only for an unused hint, then either sets its event or calls
 * its trigger.
 */
#include "progression/upgrade/FirstUpgradeHint.h"

#include "backend/session/PlayFabAuthManager.h"
#include "progression/cards/CardRules.h"
#include "shell/hints/FTUEEvent.h"

namespace vandoria {

void OfferFirstUpgradeHint(const FTUEEvent& hint) {
    if (hint.isUsed()) return;
    CardRules::IsFirstUpgradeDone(PlayFabAuthManager::Instance()->InventoryCards()) ? hint.SetEvent() : hint.trigger();
}

}  // namespace vandoria

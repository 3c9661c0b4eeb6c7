/*
 * Decides which first-time hints the dashboard asks for, from matches played, prestige, prizes and
 * cards. The Offer methods run as the page is shown and can also settle a hint through SetEvent;
 * the Trigger methods test a condition on demand and only show.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "progression/cards/CardRules.h"
#include "progression/dashboard/DashboardPage.h"
#include "progression/upgrade/FirstUpgradeHint.h"
#include "shell/hints/FTUEManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr int kMatchesWithAHint = 2;
constexpr int kPrestigeOfFirstPrize = 5;

void ShowHint(const FTUEEvent& hint) {
    FTUEManager::Instance()->ShowFTUE(hint);
}

bool AwaitsFirstUpgrade(const CardPtr& card) {
    return CardRules::IsReadyForFirstUpgrade(*card);
}

}  // namespace

void DashboardPage::OfferUpgradeHint() {
    OfferFirstUpgradeHint(firstUpgradeFTUE);
}

// Of two hints that are asked for, the later is the one that shows.
void DashboardPage::OfferMatchAndPrizeHints() {
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    if (!firstmathcFTUE.isUsed()) {
        const bool hasPlayed = session.UserData && session.UserData->totalMatchPlayed() >= kMatchesWithAHint;
        // One match played still asks for the hint, while two settle it without showing it.
        // Missing user data counts as not having played.
        hasPlayed ? firstmathcFTUE.SetEvent() : ShowHint(firstmathcFTUE);
    }
    if (firstTrophyUnlockFTUE.isUsed()) return;
    if (session.localTrophyRoad.prizes.empty()) {
        // With no local prizes, a prestige of 4 asks for the match hint and 5 for the prize hint.
        // Coming after the block above, this request is the one that shows.
        ShowHint(session.currentPrestige >= kPrestigeOfFirstPrize ? firstTrophyUnlockFTUE : firstmathcFTUE);
    } else {
        firstTrophyUnlockFTUE.SetEvent();
    }
}

void DashboardPage::TriggerPrize() {
    const auto& prizes = GlobalGameManager::Instance()->remoteTrophyRoad.prizes;
    // The test for an empty road must come first, since front() needs an element. Only the first
    // prize's threshold counts, and a prestige equal to it is enough.
    if (prizes.empty() || PlayFabAuthManager::Instance()->currentPrestige < prizes.front()->TrophyNeeded) return;
    ShowHint(firstTrophyUnlockFTUE);
}

void DashboardPage::TriggerUpgrade() {
    const Cards& cards = PlayFabAuthManager::Instance()->InventoryCards();
    if (std::ranges::any_of(cards, AwaitsFirstUpgrade)) ShowHint(firstUpgradeFTUE);
}

}  // namespace vandoria

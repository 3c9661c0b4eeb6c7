#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "progression/dashboard/DashboardPage.h"
#include "shell/hints/FTUEManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr int kMatchesWithAHint = 2;
constexpr int kPrestigeOfFirstPrize = 5;
constexpr int kCopiesForFirstUpgrade = 10;

void ShowHint(const FTUEEvent& hint) {
    FTUEManager::Instance()->ShowFTUE(hint);
}

bool IsUpgraded(const CardPtr& card) {
    const std::string* const level = FindValue(card->itemInstance->CustomData, "Level");
    return level && ParseInt(*level) > 1;
}

bool AwaitsFirstUpgrade(const CardPtr& card) {
    return !IsUpgraded(card) && card->itemInstance->RemainingUses >= kCopiesForFirstUpgrade;
}

}  // namespace

void DashboardPage::OfferUpgradeHint() {
    if (firstUpgradeFTUE.isUsed()) return;
    if (std::ranges::any_of(PlayFabAuthManager::Instance()->InventoryCards(), IsUpgraded)) {
        firstUpgradeFTUE.SetEvent();
    } else {
        firstUpgradeFTUE.trigger();
    }
}

// Of two hints that are asked for, the later is the one that shows.
void DashboardPage::OfferMatchAndPrizeHints() {
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    if (!firstmathcFTUE.isUsed()) {
        const bool hasPlayed = session.UserData && session.UserData->totalMatchPlayed() >= kMatchesWithAHint;
        hasPlayed ? firstmathcFTUE.SetEvent() : ShowHint(firstmathcFTUE);
    }
    if (firstTrophyUnlockFTUE.isUsed()) return;
    if (session.localTrophyRoad.prizes.empty()) {
        ShowHint(session.currentPrestige >= kPrestigeOfFirstPrize ? firstTrophyUnlockFTUE : firstmathcFTUE);
    } else {
        firstTrophyUnlockFTUE.SetEvent();
    }
}

void DashboardPage::TriggerPrize() {
    const auto& prizes = GlobalGameManager::Instance()->remoteTrophyRoad.prizes;
    if (prizes.empty() || PlayFabAuthManager::Instance()->currentPrestige < prizes.front()->TrophyNeeded) return;
    ShowHint(firstTrophyUnlockFTUE);
}

void DashboardPage::TriggerUpgrade() {
    const Cards& cards = PlayFabAuthManager::Instance()->InventoryCards();
    if (std::ranges::any_of(cards, AwaitsFirstUpgrade)) ShowHint(firstUpgradeFTUE);
}

}  // namespace vandoria

/*
 * Keeps a shared table from currency to counter and fills the counters from two sources. When a
 * listed page brings the bar into view, the remembered coins and gems are shown first and the
 * backend's answer then replaces and stores them. Balance events take a shorter way: they go
 * straight to the counter, with animation. Prestige has a read of its own, which the page check
 * does not start.
 */
#include "progression/currency/MultipleCurrencyUIComponent.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Preferences.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/Page.h"

namespace vandoria {
namespace {

/// A balance, and the preference that remembers it between runs.
struct Remembered {
    CurrencyType type;
    const char* key;

    void Recall() const { Show(Service<Preferences>().GetInt(key)); }

    void Store(int amount) const {
        Service<Preferences>().SetInt(key, amount);
        Show(amount);
    }

    void Show(int amount) const {
        // Recalled and fetched balances are set without animation, so that a mere refresh does not
        // look like a gain. A currency without a counter is skipped.
        if (const auto counter = MultipleCurrencyUIComponent::Counter(type)) counter->SetCurrencyValue(amount, false);
    }
};

constexpr Remembered kCoins{CurrencyType::COIN, "LastCoinValue"};
constexpr Remembered kGems{CurrencyType::GEMS, "LastGemsValue"};
constexpr Remembered kPrestige{CurrencyType::PRESTIGE, "LastPrestigeValue"};

}  // namespace

MultipleCurrencyUIComponent::Counters& MultipleCurrencyUIComponent::Currencies() {
    return Static<Counters>();
}

Ref<SingleCurrencyUIComponent> MultipleCurrencyUIComponent::Counter(CurrencyType type) {
    const auto found = Currencies().find(type);
    return found == Currencies().end() ? nullptr : found->second;
}

// The table cannot wait for the first frame, as the scene's first page is shown before that.
void MultipleCurrencyUIComponent::OnCreate() {
    GameEventsManager& bus = *GameEventsManager::Instance();
    bus.OnScreenPageChanged.Add(this, &MultipleCurrencyUIComponent::CheckPageToShowCurrencies);
    bus.OnCurrencyValueChanged.Add(this, &MultipleCurrencyUIComponent::CurrencyValueChanged);
    if (!currencyContainer) return;

    // Hidden at first, so that the first listed page finds the bar out of view and triggers the
    // read of the balances.
    currencyContainer->SetActive(false);
    // The table is shared by all bars, so the counters of an earlier one must go before these are
    // entered.
    Currencies().clear();
    for (const auto& counter : currencyContainer->GetAllInChildren<SingleCurrencyUIComponent>(Inactive::Include)) {
        // Of two counters with the same currency, the later one found takes the place in the
        // table.
        Currencies()[counter->currencyType] = counter;
    }
}

void MultipleCurrencyUIComponent::CheckPageToShowCurrencies(Page& page) {
    if (!currencyContainer) return;
    const bool visible = std::ranges::count(pagesToActivateCurrencies, &page, &Ref<Page>::Get) > 0;
    // Read before the bar is switched, as afterwards the old state is lost. Going from one listed
    // page to another therefore neither fetches again nor calls onShown.
    const bool wasVisible = currencyContainer->IsActiveInHierarchy();
    currencyContainer->SetActive(visible);
    if (!visible || wasVisible) return;
    GetCoinAndGem();
    onShown();
}

void MultipleCurrencyUIComponent::CurrencyValueChanged(CurrencyType type, int amount, int /*delta*/) {
    // Updates the counter but not the preference, which is written when a backend read succeeds.
    if (const auto counter = Counter(type)) counter->SetCurrencyValue(amount, true);
}

void MultipleCurrencyUIComponent::GetCoinAndGem() {
    // Both counters are required: with one of them missing, neither balance is recalled or
    // fetched.
    if (!Counter(kCoins.type) || !Counter(kGems.type)) return;
    kCoins.Recall();
    kGems.Recall();
    const auto read = [](bool succeeded, int coins, int gems) {
        // After a failed read the remembered values stay on display and in the preferences.
        if (!succeeded) return;
        kCoins.Store(coins);
        kGems.Store(gems);
    };
    PlayFabAuthManager::Instance()->RetrieveCurrencyValues({this, read});
}

void MultipleCurrencyUIComponent::GetPrestige() {
    if (!Counter(kPrestige.type)) return;
    kPrestige.Recall();
    const auto read = [](const online::UserDataResult& result) {
        const std::string* const text = FindValue(result.data, UserDataKeys::PRESTIGE);
        // A missing or unreadable number leaves the recalled prestige in place, rather than
        // showing and storing a zero.
        if (const auto prestige = text ? ParseInt(*text) : std::nullopt) kPrestige.Store(*prestige);
    };
    PlayFabAuthManager::Instance()->GetUserData({UserDataKeys::PRESTIGE}, {this, read});
}

}  // namespace vandoria

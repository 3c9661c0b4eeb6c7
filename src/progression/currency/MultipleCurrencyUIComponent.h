#pragma once

#include <map>

#include "progression/currency/SingleCurrencyUIComponent.h"

namespace vandoria {

class Page;

/// The bar of prestige, coins and gems at the top of the menus. When it comes into view it shows the balances that the
/// device remembers, and then those of the backend.
class MultipleCurrencyUIComponent : public Component {
public:
    using Counters = std::map<CurrencyType, Ref<SingleCurrencyUIComponent>>;

    /// Those of the bar that was made last; they read as empty once its scene is gone.
    static Counters& Currencies();
    static Ref<SingleCurrencyUIComponent> Counter(CurrencyType type);

    void CheckPageToShowCurrencies(Page& page);
    void CurrencyValueChanged(CurrencyType type, int amount, int delta);

    void GetCurrencies() { GetCoinAndGem(); }
    void GetCoinAndGem();
    void GetPrestige();

    std::vector<Ref<Page>> pagesToActivateCurrencies;
    Ref<SceneObject> currencyContainer;
    /// Called each time that the bar comes into view.
    Callback<> onShown;

private:
    void OnCreate() override;
};

}  // namespace vandoria

#pragma once

#include "backend/economy/CurrencyType.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {

class Image;
class Text;

/// One counter of the currency bar.
class SingleCurrencyUIComponent : public Component {
public:
    /// With `withAnimation` a rise punches the icon.
    void SetCurrencyValue(int amount, bool withAnimation);
    void SetText(int value);
    /// Punches the icon, unless a punch is under way.
    void SetPositiveCurrency();

    CurrencyType currencyType = CurrencyType::PRESTIGE;
    int CurrentCurrencyValue = 0;

    /// Both are optional.
    Ref<Image> currencyImage;
    Ref<Text> currencyText;
    float animationForce = 0.15f;
    float animationDuration = 0.25f;

private:
    void OnDisable() override;

    Tween animationCurrency;
};

}  // namespace vandoria

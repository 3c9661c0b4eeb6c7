#include "progression/currency/SingleCurrencyUIComponent.h"

#include "platform/base/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

void SingleCurrencyUIComponent::SetCurrencyValue(int amount, bool withAnimation) {
    const int previous = std::exchange(CurrentCurrencyValue, amount);
    Log::Info("curr {0} {1}  {2}", previous, amount, NameOf(currencyType));
    SetText(amount);
    if (withAnimation && previous < amount) SetPositiveCurrency();
}

void SingleCurrencyUIComponent::SetText(int value) {
    if (currencyText) currencyText->SetText(std::to_string(value));
}

void SingleCurrencyUIComponent::SetPositiveCurrency() {
    if (animationCurrency.IsPlaying() || !currencyImage) return;
    animationCurrency =
        PunchScale(currencyImage->Object(), Vec3(animationForce), animationDuration).SetLoops(2, Loop::Yoyo);
}

// A punch that began on top of a forgotten one would leave the icon at the wrong size.
void SingleCurrencyUIComponent::OnDisable() {
    animationCurrency.Complete();
}

}  // namespace vandoria

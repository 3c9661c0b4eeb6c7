#include "progression/cards/widgets/EnergyCard.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/ui/controls/Slider.h"
#include "shell/widgets/Sparkles.h"

namespace vandoria {
namespace {

constexpr float kRunTime = 1;
constexpr float kSparkleDelay = 0.01f;

}  // namespace

void EnergyCard::SetupEnergyCard(const CardPtr& card) {
    ShowCard(card, CardRules::CopiesOf(*card).value_or(0));
}

void EnergyCard::SetupEnergyCard(const CardPtr& card, int start, int add, const Ref<Text>& label) {
    ShowCard(card, start);
    if (!label) return Log::Info("energy increment value not retrieved");
    Log::Info("added {}", add);
    ShowText(label, "+" + std::to_string(std::max(add, 0)));

    target = CardRules::CopiesOf(*card).value_or(start);
    const auto countUp = [this] {
        Sparkle();
        number2 = RunBar(*slider, target).OnComplete({this, &EnergyCard::ShowFullness});
    };
    number1 = RunBar(*preslider, target).OnComplete({this, countUp});
}

void EnergyCard::FinishCount() {
    if (!IsCounting()) return;
    number1.Kill();
    number2.Kill();
    for (const Ref<Slider>& bar : {slider, preslider}) bar->SetValue(static_cast<float>(target));
    ShowCount();
    ShowFullness();
}

void EnergyCard::ShowCard(const CardPtr& card, int count) {
    number1.Kill();
    number2.Kill();
    face->SetupCard(card);
    const int level = CardRules::LevelOf(*card);
    ShowText(energyLevel, std::to_string(level));
    const int maximum = std::max(CardRules::CopiesNeeded(level), CardRules::CopiesOf(*card)).value_or(count);
    for (const Ref<Slider>& bar : {slider, preslider}) {
        bar->SetMax(static_cast<float>(maximum));
        bar->SetValue(static_cast<float>(count));
    }
    ShowCount();
    ShowFullness();
}

Tween EnergyCard::RunBar(Slider& bar, int copies) {
    return Tween(*this, kRunTime, [this, &bar, from = slider->Value(), to = static_cast<float>(copies)](float t) {
        bar.SetValue(std::nearbyint(glm::mix(from, to, t)));
        ShowCount();
    });
}

void EnergyCard::ShowCount() {
    ShowText(EnergyValue, Fraction(static_cast<int>(slider->Value()), static_cast<int>(slider->Max())));
}

void EnergyCard::ShowFullness() {
    PaintFill(*slider, IsFull(*slider) ? full : incomplete);
}

void EnergyCard::Sparkle() {
    if (ps) ps->Play(kSparkleDelay);
}

void EnergyCard::Update() {
    if (Service<Keyboard>().DevelopmentKeyWentDown("space")) Sparkle();
}

}  // namespace vandoria

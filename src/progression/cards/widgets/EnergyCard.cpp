/*
 * Shows a card's level and its copies against what the upgrade takes, either at once or as a count
 * in two runs. The lighter bar runs to the target first; its completion sparkles and starts the
 * main bar, whose completion repaints the fill. Both runs write the same text from the shared
 * count, and ShowCard stops them before it sets up another card.
 */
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
    // Without a label the card stays at the start count and nothing runs.
    if (!label) return Log::Info("energy increment value not retrieved");
    Log::Info("added {}", add);
    ShowText(label, "+" + std::to_string(std::max(add, 0)));

    // Where the rules give no number of copies, the target is the start itself, so the bars run
    // but stay in place.
    target = CardRules::CopiesOf(*card).value_or(start);
    const auto countUp = [this] {
        Sparkle();
        number2 = RunBar(*slider, target).OnComplete({this, &EnergyCard::ShowFullness});
    };
    number1 = RunBar(*preslider, target).OnComplete({this, countUp});
}

void EnergyCard::FinishCount() {
    // The target is set by the counting setup alone, so without a run it may belong to an earlier
    // card.
    if (!IsCounting()) return;
    number1.Kill();
    number2.Kill();
    shown = target;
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
    // The count is told against what the upgrade takes, as everywhere else; beyond that the bar stays full.
    needed = CardRules::CopiesNeeded(level).value_or(std::max(count, CardRules::CopiesOf(*card).value_or(count)));
    shown = count;
    for (const Ref<Slider>& bar : {slider, preslider}) {
        bar->SetMax(static_cast<float>(needed));
        bar->SetValue(static_cast<float>(count));
    }
    ShowCount();
    ShowFullness();
}

Tween EnergyCard::RunBar(Slider& bar, int copies) {
    // Only the main bar moves the shared count. The lighter bar leaves it at the start, from which
    // the main bar's run, created later, then reads its own beginning.
    const bool counts = &bar == slider.Get();
    return Tween(*this, kRunTime,
                 [this, &bar, counts, from = static_cast<float>(shown), to = static_cast<float>(copies)](float t) {
                     // Rounded so that bar and text move in whole copies: from 2 to 6, a progress
                     // of 0.6 gives 4.4 and shows 4.
                     const int value = static_cast<int>(std::nearbyint(glm::mix(from, to, t)));
                     bar.SetValue(static_cast<float>(value));
                     if (counts) shown = value;
                     ShowCount();
                 });
}

void EnergyCard::ShowCount() {
    ShowText(EnergyValue, Fraction(shown, needed));
}

void EnergyCard::ShowFullness() {
    PaintFill(*slider, shown >= needed ? full : incomplete);
}

void EnergyCard::Sparkle() {
    if (ps) ps->Play(kSparkleDelay);
}

void EnergyCard::Update() {
    if (Service<Keyboard>().DevelopmentKeyWentDown("space")) Sparkle();
}

}  // namespace vandoria

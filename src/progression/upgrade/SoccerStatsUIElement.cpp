/*
 * Shows a pair of numbers as text and as slider positions. `RefreshStats` stores the name and the
 * pair, then calls the virtual `ShowValues`, so the base class and the upgrade preview read the
 * same stored pair in different ways.
 */
#include "progression/upgrade/SoccerStatsUIElement.h"

#include <fmt/core.h>

#include "platform/ui/controls/Slider.h"

namespace vandoria {
namespace {

void ShowBar(const Ref<Slider>& bar, int value, int maximum) {
    if (!bar) return;
    bar->SetRange(0, static_cast<float>(maximum));
    bar->SetValue(static_cast<float>(value));
}

}  // namespace

void SoccerStatsUIElement::RefreshStats(std::string statName, std::pair<int, int> values) {
    name = std::move(statName);
    statValues = values;
    ShowValues();
}

void SoccerStatsUIElement::ShowValues() const {
    const auto [value, maximum] = statValues;
    ShowText(StatsValuesText, Fraction(value, maximum));
    ShowText(StatsRecapText, std::to_string(value));
    ShowBar(Slider, value, maximum);
}

void SoccerStatsUIUpgradePreview::ShowValues() const {
    if (!StatsValuesText) return;
    // The pair (7, 5) reads "5+ 2", with the 2 in green.
    const auto [next, current] = statValues;
    ShowText(StatsValuesText, fmt::format("{}+ <color=green> {}</color>", current, next - current));
    ShowBar(Slider, current, CardRules::StatBound());
    ShowBar(SliderPreview, next, CardRules::StatBound());
}

}  // namespace vandoria

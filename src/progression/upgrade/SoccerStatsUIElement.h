#pragma once

#include "progression/cards/widgets/CardDisplay.h"

namespace vandoria {

/// A value against its maximum. Every widget is optional.
class SoccerStatsUIElement : public Component {
public:
    void RefreshStats(std::string statName, std::pair<int, int> values);

    std::string name;
    std::pair<int, int> statValues;
    Ref<Text> StatsValuesText;
    Ref<Text> StatsRecapText;
    Ref<vandoria::Slider> Slider;

private:
    virtual void ShowValues() const;
};

/// What an upgrade adds. Its pair is the next value and the present one.
class SoccerStatsUIUpgradePreview : public SoccerStatsUIElement {
public:
    Ref<vandoria::Slider> SliderPreview;

private:
    void ShowValues() const override;
};

}  // namespace vandoria

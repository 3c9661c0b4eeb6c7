#pragma once

#include "platform/engine/time/Tween.h"
#include "progression/cards/widgets/FigureCard.h"

namespace vandoria {

class Sparkles;

/// A card that has received copies, with its level and its bar.
class EnergyCard : public Component {
public:
    /// Shows the copies that it has now.
    void SetupEnergyCard(const CardPtr& card);
    /// Counts up to them from `start`, while `label` tells how many were added.
    void SetupEnergyCard(const CardPtr& card, int start, int add, const Ref<Text>& label);
    bool IsCounting() const { return number1.IsPlaying() || number2.IsPlaying(); }
    /// Shows at once the count that it runs to.
    void FinishCount();

    Ref<FigureCard> face;
    Ref<Text> energyLevel;
    Ref<Text> EnergyValue;
    Ref<Slider> slider;
    /// The lighter bar that runs ahead of the count.
    Ref<Slider> preslider;
    Colour full = kWhite;
    Colour incomplete = kWhite;
    /// Optional.
    Ref<Sparkles> ps;

private:
    void Update() override;
    void ShowCard(const CardPtr& card, int count);
    void ShowCount();
    void ShowFullness();
    void Sparkle();
    /// Moves `bar` from the count on display to `copies`.
    Tween RunBar(Slider& bar, int copies);

    Tween number1;
    Tween number2;
    /// The count on display, the copies that the upgrade takes, and the count that the reveal runs to.
    int shown = 0;
    int needed = 0;
    int target = 0;
};

}  // namespace vandoria

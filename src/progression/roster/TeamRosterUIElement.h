#pragma once

#include "progression/cards/widgets/CardDisplay.h"

namespace vandoria {

class Animator;
class Rect;
class TeamRosterUIElement;

/// What the roster and the card's page tell each other, in `Static<CardSelection>()`.
struct CardSelection {
    /// The slot from which the card's page was opened; on the way back, the one that is to cheer.
    Ref<TeamRosterUIElement> CurrentTeamElement;
    CardPtr CurrentTeamElementCard;
};

/// One of the four places of the roster.
class TeamRosterUIElement : public Component {
public:
    void TakeInformations(const CardPtr& card);
    /// Saves the roster and opens the card's page.
    void ShowTeamElementInfo();
    /// It cheers when it is next shown.
    void SetAsUpdated() { SetPlayer(this); }
    static void SetPlayer(Ref<TeamRosterUIElement> slot);
    static void ResetPlayerSelection() { SetPlayer(nullptr); }

    CardPtr CardInfo;

    Ref<Text> NameText, LevelText, StackableCounterText, buttonText;
    Ref<Slider> StackableSlider;
    Ref<Graphic> buttonFace;
    Ref<Customizer> GFX;
    Ref<Animator> animator;
    /// Where a hint's hand and message go.
    Ref<Rect> ftuehand, ftuemessage;
    /// The colours of the bar and of the button, with and without the copies for an upgrade.
    Colour completed{0, 1, 0, 1};
    Colour incomplete{1, 0.92156863f, 0.015686275f, 1};
    Colour btnOn = kWhite;
    Colour btnOff = kWhite;

private:
    void OnEnable() override;
    void ShowCopies(std::optional<int> copies, std::optional<int> needed);
};

}  // namespace vandoria

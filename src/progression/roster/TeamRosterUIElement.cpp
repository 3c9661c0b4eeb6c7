/*
 * Shows the card of one roster slot and links the slot to the card's page. The link is the shared
 * `Static<CardSelection>()`: ShowTeamElementInfo puts the slot there, and OnEnable plays a cheer
 * if the slot named there is this one.
 */
#include "progression/roster/TeamRosterUIElement.h"

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Slider.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr int kCheers = 3;

}  // namespace

void TeamRosterUIElement::OnEnable() {
    if (Static<CardSelection>().CurrentTeamElement.Get() != this || !animator) return;
    animator->SetInteger("TypeCheer", Service<Random>().Range(0, kCheers));
    animator->SetTrigger("Cheers");
    // Clearing the selection makes the cheer play once, not again at each later enabling.
    ResetPlayerSelection();
}

void TeamRosterUIElement::TakeInformations(const CardPtr& card) {
    if (!card) return;
    CardInfo = card;
    Dress(GFX, SoccerInformations::Parse(card->catalogItem.CustomData));
    ShowText(NameText, ToUpper(SoccerInformations::NameReturn(card->catalogItem.DisplayName)));

    // A collectible is only a look: the footballer's own card does the growing.
    const CardPtr grown = card->IsNft ? card->basePlayer() : card;
    // Without the footballer's own card the slot shows level 1 and no count of copies.
    const int level = grown ? CardRules::LevelOf(*grown) : 1;
    ShowText(LevelText, std::to_string(level));
    ShowCopies(grown ? CardRules::CopiesOf(*grown) : std::nullopt, CardRules::CopiesNeeded(level));
}

void TeamRosterUIElement::ShowCopies(std::optional<int> copies, std::optional<int> needed) {
    // With 3 copies of 10 needed, the bar stands at 3 of 10 and the button offers "Info". If
    // either number is missing, the bar is 0 of 1, the counter is blank and `full` stays false.
    const bool known = copies && needed;
    StackableSlider->SetMax(static_cast<float>(needed.value_or(1)));
    StackableSlider->SetValue(known ? static_cast<float>(*copies) : 0);
    ShowText(StackableCounterText, known ? Fraction(*copies, *needed) : "");
    const bool full = known && IsFull(*StackableSlider);
    PaintFill(*StackableSlider, full ? completed : incomplete);
    ShowText(buttonText, Term(full ? "UPGRADE" : "Info"));
    Paint(buttonFace, full ? btnOn : btnOff);
}

void TeamRosterUIElement::ShowTeamElementInfo() {
    if (!CardInfo) return;
    // Set before the page opens, because the page learns from it which slot and card it is for.
    Static<CardSelection>() = {this, CardInfo};
    TeamRoster& roster = GlobalGameManager::Instance()->currentTeamRoster;
    roster.UpdateTeam(roster.itemInstances, true);
    PagesManager::Instance()->ShowPagesWithName("SoccerInfoPage");
}

void TeamRosterUIElement::SetPlayer(Ref<TeamRosterUIElement> slot) {
    Static<CardSelection>().CurrentTeamElement = std::move(slot);
}

}  // namespace vandoria

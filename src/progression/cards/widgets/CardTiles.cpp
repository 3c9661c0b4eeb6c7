/*
 * Fills the small card tiles and lets a roster tile open its card's page. `ChangeCardElementInfos`
 * stores the card and the data derived from it, then calls the virtual `ShowDetails`, where each
 * kind of tile adds its own widgets. Selection is handled apart from this, whenever a tile is
 * enabled.
 */
#include "progression/cards/widgets/CardTiles.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/controls/Slider.h"
#include "progression/roster/TeamRosterPage.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr std::string_view kRarityPrefix = "rarity";

bool IsInRoster(const CardInfo& card) {
    // Compares catalog ids, not instances, so any card of the same catalog item counts as being in
    // the roster.
    return std::ranges::any_of(GlobalGameManager::Instance()->currentTeamRoster.teamMembers(),
                               [&](const auto& member) { return member && member->ItemId == card.catalogItem.ItemId; });
}

}  // namespace

void CardTile::ChangeCardElementInfos(const CardPtr& card) {
    if (!card) return;
    CardInfo = card;
    CardID = card->itemInstance ? card->itemInstance->ItemInstanceId : "";
    Informations = SoccerInformations::Parse(card->catalogItem.CustomData);
    cardName = ToUpper(card->catalogItem.DisplayName);
    if (CardRawImage) CardRawImage->Show(card);
    // Must come last, as the overrides read the fields set above.
    ShowDetails();
}

void CopiesDisplay::ShowCopies(const CardInfo& card, std::optional<int> needed) const {
    ShowText(CardLevelText, std::to_string(CardRules::LevelOf(card)));
    const std::optional<int> copies = CardRules::CopiesOf(card);
    // The level is already shown by now; the counter and the bar are updated together or not at
    // all.
    if (!copies || !needed || !StackableCounterText || !CardStackableSlider) return;
    CardStackableSlider->SetRange(0, static_cast<float>(*needed));
    CardStackableSlider->SetValue(static_cast<float>(*copies));
    ShowText(StackableCounterText, Fraction(*copies, *needed));
}

void RosterTile::ShowDetails() {
    ShowText(CardNameText, SoccerInformations::NameReturn(cardName));
    if (const auto& tags = CardInfo->catalogItem.Tags; !tags.empty()) ShowRarity(tags.front());
}

void RosterTile::ShowRarity(const std::string& tag) {
    Log::Info("Rarity {}", tag);
    if (tag.size() < kRarityPrefix.size() || raritybackground.empty()) return;
    const std::string number = tag.substr(kRarityPrefix.size());
    Log::Info("Value 0 of rarstring is{}", number);
    const std::optional<int> rarity = ParseInt(number);
    // The remainder keeps the index in range: with four colours, "rarity5" takes colour 1. A
    // number that did not parse is empty, compares below 0 and paints nothing.
    if (rarity >= 0) Paint(BackgroundImage, raritybackground[*rarity % raritybackground.size()]);
}

void RosterTile::OnEnable() {
    const bool selected = CardInfo && IsInRoster(*CardInfo);
    if (glowSelected) glowSelected->Object().SetActive(selected);
    Paint(imageborder, selected ? kWhite : Rgb(0x000000));
    // Moves a selected tile to the first place among its siblings.
    if (selected) Object().SetSiblingIndex(0);
}

void RosterTile::ChooseThisCard() {
    if (!Object().GetInParents<TeamRosterPage>()) return;
    // The selection is stored before the page opens, so that it is in place by then.
    Static<CardSelection>().CurrentTeamElementCard = CardInfo;
    PagesManager::Instance()->ShowPagesWithName("SoccerInfoPage");
}

void CardUIElement::ShowDetails() {
    RosterTile::ShowDetails();
    ShowCopies(*CardInfo, CardRules::CopiesNeeded(CardRules::LevelOf(*CardInfo)));
    // Comes after `ShowCopies`, since the colour depends on the range and value just given to the
    // bar.
    if (CardStackableSlider) PaintFill(*CardStackableSlider, IsFull(*CardStackableSlider) ? yesUp : noUp);
}

void CardEnergyUIElement::ShowDetails() {
    // Shows the whole upper-case name, where a roster tile passes it through `NameReturn`.
    ShowText(CardNameText, cardName);
    ShowCopies(*CardInfo, CardRules::CopiesNeeded(CardRules::LevelOf(*CardInfo)));
}

}  // namespace vandoria

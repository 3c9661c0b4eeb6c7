/*
 * Fills the front of a card from its catalogue item: name, frame, dressed figure and role. The
 * setup from an owned card adds the portrait and leaves the rest to the setup from an item.
 */
#include "progression/cards/widgets/FigureCard.h"

#include "match/appearance/Customizer.h"
#include "platform/engine/services/Localizer.h"

namespace vandoria {

void FigureCard::SetupCard(const CardPtr& card) {
    if (cardImg) cardImg->Show(card);
    SetupCard(card->catalogItem);
}

void FigureCard::SetupCard(const CatalogItem& item) {
    ShowText(nameCard, item.DisplayName);
    // An item without a frame rarity keeps the frame, label and rarity text that are already
    // there.
    if (const std::optional<int> rarity = CardRules::FrameRarityOf(item)) {
        Paint(cardBGimg, cardBG[*rarity]);
        Paint(labelcard, labels[*rarity]);
        ShowText(rarityCard, Term(CardRules::RarityName(*rarity)));
    }
    const SoccerInformations footballer = SoccerInformations::Parse(item.CustomData);
    if (playergfx) playergfx->isHome = true;
    Dress(playergfx, footballer);
    ShowRole(footballer, shieldCardText, cardShield, soccerTypeColors);
    if (const auto role = CardRules::RoleOf(footballer)) ShowText(roleText, Term(CardRules::RoleName(*role)));
}

}  // namespace vandoria

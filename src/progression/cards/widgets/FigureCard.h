#pragma once

#include "progression/cards/widgets/CardDisplay.h"
#include "progression/cards/widgets/CardPicture.h"

namespace vandoria {

/// The front of a card: portrait, name, rarity and role. Every widget is optional.
class FigureCard : public Component {
public:
    void SetupCard(const CardPtr& card);
    /// Leaves the portrait as it is.
    void SetupCard(const CatalogItem& item);

    Ref<CardPicture> cardImg;
    Ref<Text> nameCard;
    Ref<Graphic> cardBGimg;
    Ref<Graphic> labelcard;
    Ref<Text> rarityCard;
    Ref<Graphic> cardShield;
    Ref<Text> shieldCardText;
    Ref<Text> roleText;
    Ref<Customizer> playergfx;

    /// By rarity.
    Palette cardBG;
    Palette labels;
    Palette soccerTypeColors;
};

}  // namespace vandoria

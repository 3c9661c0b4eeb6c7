#pragma once

#include "platform/engine/scene/Template.h"
#include "progression/cards/widgets/CardDisplay.h"
#include "progression/cards/widgets/CardPicture.h"

namespace vandoria {

/// What the small views of an owned card share. Every widget is optional.
class CardTile : public Component {
public:
    /// Null without a template or a card.
    template <std::derived_from<CardTile> Tile>
    static Tile* InstantiateCardUIElement(const Template<Tile>& recipe, SceneObject* parent, const CardPtr& card) {
        if (!recipe || !card) return nullptr;
        Tile* tile = nullptr;
        Instantiate(recipe.name, parent, [&](SceneObject& object) {
            tile = &recipe.build(object);
            tile->ChangeCardElementInfos(card);
        });
        return tile;
    }

    void ChangeCardElementInfos(const CardPtr& card);
    sim::PlayerType CardType() const { return Informations.stats.spType; }

    CardPtr CardInfo;
    SoccerInformations Informations;
    std::string CardID;
    std::string cardName;

    Ref<Text> CardNameText;
    Ref<CardPicture> CardRawImage;
    Ref<Graphic> BackgroundImage;

private:
    virtual void ShowDetails() = 0;
};

/// A tile's level and its copies, counted as the upgrade counts them, against the copies that the upgrade takes.
struct CopiesDisplay {
    Ref<Text> CardLevelText;
    Ref<Text> StackableCounterText;
    Ref<Slider> CardStackableSlider;

protected:
    void ShowCopies(const CardInfo& card, std::optional<int> needed) const;
};

/// A tile of the roster page's grid.
class RosterTile : public CardTile {
public:
    /// Opens the card's page. It does nothing outside the roster page.
    void ChooseThisCard();

    Ref<Graphic> glowSelected;
    Ref<Graphic> imageborder;
    std::vector<Colour> raritybackground;

protected:
    void ShowDetails() override;

private:
    void OnEnable() override;
    void ShowRarity(const std::string& tag);
};

class NFTCardUIElement : public RosterTile {};

class CardUIElement : public RosterTile, public CopiesDisplay {
public:
    /// The bar's colour below the copies needed, and from there on.
    Colour noUp = kWhite;
    Colour yesUp = kWhite;

private:
    void ShowDetails() override;
};

/// A compact tile, without the rarity or the selection.
class CardEnergyUIElement : public CardTile, public CopiesDisplay {
    void ShowDetails() override;
};

}  // namespace vandoria

#pragma once

#include "backend/Records.h"
#include "platform/engine/Texture.h"

namespace vandoria {

struct CardInfo;

/// The session makes its cards anew whenever the inventory changes; one that is kept stays as it was.
using CardPtr = std::shared_ptr<CardInfo>;
using Cards = std::vector<CardPtr>;

/// A footballer's card, or a collectible that serves as a skin for one.
struct CardInfo : Owner {
    /// An owned card. Throws `std::invalid_argument` when the session's catalogue lacks its item.
    CardInfo(const ItemInstance& instance, bool isnft);
    CardInfo(CatalogItem catalogitem, bool isnft);

    /// The session's present card of which this collectible is a skin, owned or not; null for any other card.
    CardPtr basePlayer() const;

    /// Empty for a card that is not owned.
    std::optional<ItemInstance> itemInstance;
    CatalogItem catalogItem;
    /// Empty until it has arrived.
    TexturePtr cardImage;
    bool IsNft;
    /// The owned collectibles of an owned footballer.
    Cards skins;
};

/// The first card with that item id, or null.
CardPtr FindCard(const Cards& cards, std::string_view itemId);

/// A collectible's id is its footballer's, in any case, then "_" and a variant.
bool IsSkinOf(const CardInfo& collectible, const CardInfo& footballer);

/// The level at which an owned card plays. A look plays at its footballer's, whose card is the one that grows and that
/// the look's page shows; 1 when the footballer is not owned or a level cannot be read.
int LevelInPlay(const ItemInstance& card);

}  // namespace vandoria

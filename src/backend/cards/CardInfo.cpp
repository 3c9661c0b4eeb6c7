/*
 * Makes cards from catalogue items and owned instances, pairs collectibles with their footballers
 * by item id, and finds the level at which a card plays. The lookups go through the session
 * singleton, which must exist before they are used.
 */
#include "backend/cards/CardInfo.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"

namespace vandoria {
namespace {

// The reference points into the session's own list, so it holds only until that list changes; the
// constructor copies the item at once.
const CatalogItem& CatalogItemOf(const ItemInstance& instance, bool isnft) {
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    const CatalogItem* const item = FindItem(isnft ? session.NFTCatalogItems : session.CatalogItems, instance.ItemId);
    if (!item) throw std::invalid_argument(instance.ItemId + " is not in the catalogue");
    return *item;
}

int LevelEntryOf(const ItemInstance& card) {
    const std::string* const level = FindValue(card.CustomData, "Level");
    return level ? ParseInt(*level).value_or(1) : 1;
}

}  // namespace

// The other constructor runs first, so an item that the catalogue lacks throws before anything of
// the card is set.
CardInfo::CardInfo(const ItemInstance& instance, bool isnft) : CardInfo(CatalogItemOf(instance, isnft), isnft) {
    itemInstance = instance;
}

CardInfo::CardInfo(CatalogItem catalogitem, bool isnft) : catalogItem(std::move(catalogitem)), IsNft(isnft) {
    TexturesCacheManager::GetTexturePlayfab(catalogItem.ItemImageUrl,
                                            {this, [this](TexturePtr image) { cardImage = std::move(image); }});
}

CardPtr CardInfo::basePlayer() const {
    const Cards& cards = PlayFabAuthManager::Instance()->AllCards();
    // For a card that is not a collectible IsSkinOf is false every time, so the search ends with
    // null.
    const auto found = std::ranges::find_if(cards, [this](const CardPtr& card) { return IsSkinOf(*this, *card); });
    return found == cards.end() ? nullptr : *found;
}

CardPtr FindCard(const Cards& cards, std::string_view itemId) {
    const auto found =
        std::ranges::find_if(cards, [&](const CardPtr& card) { return card->catalogItem.ItemId == itemId; });
    return found == cards.end() ? nullptr : *found;
}

bool IsSkinOf(const CardInfo& collectible, const CardInfo& footballer) {
    const std::string_view id = collectible.catalogItem.ItemId;
    // The id is cut at its first underscore: "Striker_gold" becomes "Striker" and matches the
    // footballer "striker". An id without an underscore is compared whole.
    return collectible.IsNft && EqualsIgnoringCase(id.substr(0, id.find('_')), footballer.catalogItem.ItemId);
}

int LevelInPlay(const ItemInstance& card) {
    const Cards& looks = PlayFabAuthManager::Instance()->NFTInventoryCards();
    const auto look = std::ranges::find_if(looks, [&](const CardPtr& candidate) {
        // Compared by instance id, which tells apart two owned copies of the same item.
        return candidate->itemInstance && candidate->itemInstance->ItemInstanceId == card.ItemInstanceId;
    });
    // Not an owned look, so the card's own entry counts. A look whose footballer is owned at level
    // 3 plays at 3, whatever its own entry says.
    if (look == looks.end()) return LevelEntryOf(card);
    const CardPtr footballer = (*look)->basePlayer();
    return footballer && footballer->itemInstance ? LevelEntryOf(*footballer->itemInstance) : 1;
}

}  // namespace vandoria

/*
 * Holds the match line-up as copies of inventory items and looks up their catalogue items on
 * demand. One UpdateTeam replaces the whole line-up, the other merges cards into it, and both can
 * pass the result to UpdatePlayerTeamRoster. The session's Inventory has to be current before
 * instances are handed in.
 */
#include "backend/cards/TeamRoster.h"

#include "backend/session/PlayFabAuthManager.h"

namespace vandoria {
namespace {

// Matches by instance id, since several copies of one item share an ItemId. The result is a copy,
// so it outlives a later replacement of Inventory.
std::optional<ItemInstance> InInventory(const ItemInstance& card) {
    const std::vector<ItemInstance>& inventory = PlayFabAuthManager::Instance()->Inventory;
    const auto found = std::ranges::find(inventory, card.ItemInstanceId, &ItemInstance::ItemInstanceId);
    return found == inventory.end() ? std::nullopt : std::optional(*found);
}

std::optional<CatalogItem> InCatalog(const ItemInstance& card) {
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    const bool collectible = card.ItemClass == online::kCollectibleClass;
    return CopyOf(FindItem(collectible ? session.NFTCatalogItems : session.CatalogItems, card.ItemId));
}

}  // namespace

TeamRoster::TeamRoster(const std::vector<ItemInstance>& teamCards) {
    // Passes false because these cards are only being taken over, so building a roster sends
    // nothing.
    UpdateTeam(Instances(teamCards.begin(), teamCards.end()), false);
}

void TeamRoster::UpdateTeam(Instances newCards, bool sendToPlayfab, Callback<> OnSuccess, Callback<> OnError) {
    for (std::optional<ItemInstance>& card : newCards) {
        if (card) card = InInventory(*card);
    }
    itemInstances = std::move(newCards);
    if (sendToPlayfab) PlayFabAuthManager::Instance()->UpdatePlayerTeamRoster(itemInstances, OnSuccess, OnError);
}

void TeamRoster::UpdateTeam(const Cards& newCards, bool sendToPlayfab, Callback<> OnSuccess, Callback<> OnError) {
    // Grows the roster where needed but never shortens it, so positions beyond the new cards
    // survive.
    if (itemInstances.size() < newCards.size()) itemInstances.resize(newCards.size());
    for (size_t i = 0; i < newCards.size(); ++i) {
        if (newCards[i] && newCards[i]->itemInstance) itemInstances[i] = newCards[i]->itemInstance;
    }
    if (sendToPlayfab) PlayFabAuthManager::Instance()->UpdatePlayerTeamRoster(itemInstances, OnSuccess, OnError);
}

void TeamRoster::Field(size_t position, CardPtr card, bool sendToPlayfab, Callback<> OnSuccess, Callback<> OnError) {
    // Builds a row of four null cards around the one given and relies on the merge to skip the
    // nulls. A position of 4 or more makes at() throw std::out_of_range before the roster changes.
    Cards cards(kSize);
    cards.at(position) = std::move(card);
    UpdateTeam(cards, sendToPlayfab, OnSuccess, OnError);
}

Members TeamRoster::teamMembers() const {
    Members members;
    for (const std::optional<ItemInstance>& card : itemInstances) {
        members.push_back(card ? InCatalog(*card) : std::nullopt);
    }
    return members;
}

}  // namespace vandoria

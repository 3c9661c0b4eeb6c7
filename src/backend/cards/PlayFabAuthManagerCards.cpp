/*
 * Builds the session's cards from its catalogues and inventory, and keeps the collectibles up to
 * date. Fetching the collectible catalogues adds their items to one list and then rebuilds all the
 * cards, while a task without end has the server synchronise the player's collectibles and
 * refreshes the inventory after each success.
 */
#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/engine/time/Completion.h"

namespace vandoria {
namespace {

constexpr double kCollectibleSyncSeconds = 300;

}  // namespace

// AddCards appends to allCards, so that list is cleared first; the two lists of owned cards are
// simply replaced. Skins are linked last, when both lists are complete.
void PlayFabAuthManager::ResetAndReloadAllCards() {
    allCards.clear();
    inventoryCards = AddCards(CatalogItems, online::kCardClass);
    NFTCards = AddCards(NFTCatalogItems, online::kCollectibleClass);
    for (const CardPtr& footballer : inventoryCards) {
        for (const CardPtr& collectible : NFTCards) {
            if (IsSkinOf(*collectible, *footballer)) footballer->skins.push_back(collectible);
        }
    }
}

// Adds a card to allCards for every catalogue item of the class, owned or not, and returns just
// the owned ones.
Cards PlayFabAuthManager::AddCards(const std::vector<CatalogItem>& catalog, std::string_view itemClass) {
    Cards owned;
    for (const CatalogItem& item : catalog) {
        if (item.ItemClass != itemClass) continue;
        const auto card = std::make_shared<CardInfo>(item, itemClass == online::kCollectibleClass);
        // Takes the first instance in the inventory, so several copies of one item share a single
        // card. Without an instance the field stays empty.
        card->itemInstance = CopyOf(FindItem(Inventory, item.ItemId));
        allCards.push_back(card);
        // An item listed twice in the catalogue is returned once.
        if (card->itemInstance && !FindCard(owned, item.ItemId)) owned.push_back(card);
    }
    return owned;
}

void PlayFabAuthManager::GetNFTCatalog() {
    Run(FetchCatalogsInOnArray(UsedNFTCatalog, {}));
}

Task PlayFabAuthManager::FetchCatalogsInOnArray(std::vector<std::string> catalogIDs, Callback<> onSuccess) {
    // The callbacks refer to this local, which lives in the coroutine's frame and so survives each
    // wait below.
    bool lastSucceeded = false;
    const auto arrived = [this, &lastSucceeded](const online::CatalogResult& catalog) {
        for (const CatalogItem& item : catalog.items) {
            // Of items with the same id the first to arrive is kept, so fetching a catalogue again
            // adds no duplicates.
            if (!FindItem(NFTCatalogItems, item.ItemId)) NFTCatalogItems.push_back(item);
        }
        lastSucceeded = true;
        Log::Info("NFTCatalog retrieved!");
    };
    const auto failed = [&lastSucceeded](const BackendError& error) {
        lastSucceeded = false;
        Log::Error("Error on nft catalog retrieve! {}", error.message);
    };
    for (const std::string& version : catalogIDs) {
        // A fresh one for each catalogue. Either callback completes it, so a failed read also lets
        // the loop go on to the next.
        Completion read;
        Backend().GetCatalog(version, read.After<const online::CatalogResult&>(arrived),
                             read.After<const BackendError&>(failed));
        co_await read.Wait();
    }
    // Runs even after failures, so that the cards reflect whatever did arrive.
    ResetAndReloadAllCards();
    if (lastSucceeded) onSuccess();
}

void PlayFabAuthManager::SyncPlayerNftsClient(Callback<> onSuccess, TextCallback onError) {
    RunFunction("SyncPlayerNftsClient", online::Empty{}, IgnoringReply(onSuccess), onError);
}

Task PlayFabAuthManager::CheckNFTS() {
    const auto synchronised = [this] {
        Log::Info("Retrieve skins");
        RefreshUserInventory();
    };
    const auto failed = [](const std::string& message) { Log::Info("Not Retrieve skins {}", message); };
    for (;;) {
        // The first round starts at once, and the wait is counted from the sending of the request,
        // not from its reply.
        SyncPlayerNftsClient({this, synchronised}, {this, failed});
        co_await Seconds(kCollectibleSyncSeconds);
    }
}

}  // namespace vandoria

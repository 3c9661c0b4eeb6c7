/*
 * Builds the store's sections from the catalogue and takes a purchase from question to result. A
 * tile's click opens a pop-up and leaves a callback in `AcceptPurchase`; confirming runs it, which
 * leads to Purchase and the backend. An ordinary item is then announced directly, while a random
 * bundle first records a drop in OwedDrops and announces it once granted. Progress and results
 * share one timed notice, and its end also closes the pop-ups.
 */
#include "progression/store/StorePage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/text/Text.h"
#include "progression/cards/reveal/NewPlayerPage.h"
#include "progression/cards/reveal/NewTeamPage.h"
#include "progression/store/OwedDrops.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

// Seconds for which the "Purchasing..." notice stays up. It is a fixed time and does not follow
// the backend's answer.
constexpr float kPurchasingTime = 1;
constexpr float kOutcomeTime = 2;
constexpr char kDropFailure[] = "something went wrong!";

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

const CatalogItem* InCatalog(const std::string& itemId) {
    return FindItem(Session().CatalogItems, itemId);
}

template <class T>
const T& BySize(const CatalogItem& item, const T& normal, const T& half, const T& full) {
    const std::string size = StoreItemDescription::Read(item.Description).size;
    // Any other size, including the blank one of a Description that is no record, gives `normal`.
    return size == "half" ? half : size == "full" ? full : normal;
}

std::string OfferTitle(const std::string& name) {
    const bool isPlain = Trim(name).empty() || name == "Special Offers!";
    // A translation of the name wins. Without one, a blank or default name becomes the term
    // "Special offer", and another name is shown as it stands.
    return TryTranslate(name).value_or(isPlain ? Term("Special offer") : name);
}

std::string Purchased(const std::string& name) {
    return Term("Purchased:") + name;
}

}  // namespace

void StorePage::Show() {
    EndNotice();
    Page::Show();
    specialOfferGo->SetActive(false);
    Session().GetSpecialOffer({this, &StorePage::SpawnSpecialOffer});

    bool sellsAnything = false;
    // `|=` does not short-circuit, so every section is filled even after one has found something
    // to sell.
    for (const StoreStructures::StoreGroup& group : storeGroups) sellsAnything |= FillSection(group);
    emptyState->SetActive(!sellsAnything);
    // Asks again for drops that are still owed from earlier purchases.
    DropCollector()();
}

bool StorePage::FillSection(const StoreStructures::StoreGroup& group) {
    group.parent->DestroyChildren();
    bool filled = false;
    for (const CatalogItem& item : Session().CatalogItems) {
        // The key "lootboxes" lists the items of class "store_lootboxes".
        if (item.ItemClass != "store_" + group.key) continue;
        tileTemplate.Instantiate(group.parent.Get()).Setup(item, group.color, *this);
        filled = true;
    }
    // The parent's own parent is switched, so an empty section disappears as a whole.
    group.parent->Parent()->SetActive(filled);
    return filled;
}

void StorePage::SpawnSpecialOffer(const std::string& storeId, const std::string& headerDisplayName,
                                  const std::vector<online::StoreItem>& storeItems) {
    const StoreStructures::StoreGroup& group = specialOfferStoreGroup;
    group.parent->DestroyChildren();
    specialOfferGo->SetActive(true);
    specialOfferHeader->SetText(OfferTitle(headerDisplayName));
    for (const online::StoreItem& offer : storeItems) {
        std::optional<CatalogItem> item = CopyOf(InCatalog(offer.ItemId));
        if (!item) continue;
        // The offer's prices replace those of the copy, and the old ones are kept for comparison.
        // An item at 500 coins in the catalogue and 300 in the offer sells at 300, with 500 as its
        // former price. The catalogue itself is unchanged.
        const online::Amounts former = std::exchange(item->prices, offer.prices);
        const Template<StoreGridItem>& tile = BySize(*item, tileTemplate, HalfSpecial, FullSpecial);
        tile.Instantiate(group.parent.Get()).Setup(*item, group.color, *this, storeId, former);
        emptyState->SetActive(false);
    }
}

void StorePage::StartPurchasing(Callback<> onAccept, const StoreGridItem& item) {
    // The end of the last purchase's notice must not close this question.
    EndNotice();
    AcceptPurchase = std::move(onAccept);
    // This tile is only a preview, so it gets no store id. The purchase uses the id held by
    // `onAccept`.
    itemtopurchase->Setup(item.item, item.backgroundColor->colour, *this, {}, item.formerPrices);
    const Confirmation& confirmation =
        BySize(item.item, confirmationPopup, confirmationPopupSpecialHalf, confirmationPopupSpecialFull);
    itemtopurchase->Object().SetParent(confirmation.slot.Get());
    confirmation.popUp->SetActive(true);
}

void StorePage::StartPurchasing() {
    StartNotice(Term("Purchasing..."), kPurchasingTime);
}

void StorePage::ConfirmPurchase() {
    if (!AcceptPurchase) return;
    // The notice starts before the callback runs, because Purchase can refuse at once and its
    // message must replace "Purchasing...".
    StartPurchasing();
    // The callback is taken out before it is called, so a second confirmation finds nothing and
    // cannot pay twice.
    std::exchange(AcceptPurchase, {})();
}

void StorePage::DeclinePurchase() {
    HidePopUps();
    AcceptPurchase = {};
}

void StorePage::Purchase(const CatalogItem& item, const std::string& currency, const std::string& storeId) {
    const auto ids = TryFromJson<ItemsDrop>(item.CustomData, JsonDialect::Plain).value_or(ItemsDrop()).items;
    // Checked before paying: an empty list or an id that the catalogue lacks could give a draw
    // that cannot be granted. An item without a list passes, as it is no random bundle.
    if (ids && (ids->empty() || !std::ranges::all_of(*ids, InCatalog))) return ShowFail(kDropFailure);

    // A drop is owed even if this page has gone by the time that it is paid for.
    const auto draw = [ids, name = item.DisplayName, collect = DropCollector()] {
        Static<OwedDrops>().Draw(*ids, name);
        collect();
    };
    const auto announce = [this, item] { ShowSuccess(item, ""); };
    // The draw is bound to no page, since it records what the player has paid for. The
    // announcement only displays something, so it is bound to this page.
    const Callback<> bought = ids ? Callback<>(Lifetime::Forever(), draw) : Callback<>(this, announce);
    Session().PurchaseUsingVirtualCurrency(item, currency, storeId, bought, {this, &StorePage::ShowFail});
}

Callback<> StorePage::DropCollector() {
    const auto granted = [this](const OwedDrops::Drop& drop) {
        if (const CatalogItem* const item = InCatalog(drop.itemId)) ShowSuccess(*item, Purchased(drop.bundleName));
    };
    const auto failed = [this] { ShowFail(kDropFailure); };
    return {this, [=, this] { Static<OwedDrops>().Collect({this, granted}, {this, failed}); }};
}

void StorePage::ShowSuccess(const CatalogItem& catalogItem, const std::string& premessage) {
    const std::vector<std::string>& bundled = catalogItem.bundle.items;
    // Looked up before the refresh, because afterwards the new item would itself be found in the
    // inventory. For a bundle, its first item decides.
    const bool alreadyOwned = FindItem(Session().Inventory, bundled.empty() ? catalogItem.ItemId : bundled.front());
    const auto refreshed = [this, catalogItem, premessage, alreadyOwned] {
        EndNotice();
        // The refresh may finish when the page is no longer live, and then nothing is announced.
        if (!IsLive()) return;
        if (catalogItem.CustomData.empty()) return AnnounceBundle(catalogItem, alreadyOwned);
        AnnounceCard(catalogItem, premessage, alreadyOwned);
    };
    Session().RefreshInventory({this, refreshed}, true);
}

void StorePage::AnnounceCard(const CatalogItem& card, const std::string& premessage, bool alreadyOwned) {
    // A card owned before counts as an energy card and gets a message. A new footballer gets the
    // reveal page instead, whose request must be set before it is shown.
    if (alreadyOwned) {
        const std::string found = ReplaceAll(Term("you found a {0} energy card!"), "{0}", card.DisplayName);
        ShowOutcome(premessage + "\n" + found, successSound);
    } else if (ContainsIgnoringCase(card.ItemClass, "soccerplayerinfo")) {
        Static<NewPlayerPage::Request>() = {card, Name()};
        ShowPage("NewPlayerPage");
    }
}

void StorePage::AnnounceBundle(const CatalogItem& item, bool alreadyOwned) {
    const CatalogItem* const first = item.bundle.items.empty() ? nullptr : InCatalog(item.bundle.items.front());
    // A bundle of currencies has no first item, so it ends here with a plain message, as does one
    // whose first item was owned before. Only a new team goes on to its reveal page.
    if (!first || alreadyOwned) return ShowOutcome(Purchased(item.DisplayName), successSound);
    if (!ContainsIgnoringCase(first->ItemClass, "team")) return;
    if (NewTeamPage::Prepare(first->DisplayName, Name())) ShowPage("NewTeamPage");
}

void StorePage::ShowFail(const std::string& error) {
    if (IsLive()) ShowOutcome(Term(ToLower(error)), failureSound);
}

void StorePage::ShowOutcome(std::string text, const std::string& sound) {
    SoundManager::Instance()->PlayOneShotAttached(sound, Object());
    StartNotice(std::move(text), kOutcomeTime);
}

void StorePage::StartNotice(std::string text, float seconds) {
    // The previous notice is stopped first, or its timer would run out and clear the new text too
    // early.
    notice.Stop();
    notice = Run(Notice(std::move(text), seconds));
}

Task StorePage::Notice(std::string text, float seconds) {
    statusText->SetText(std::move(text));
    statusPlate->SetActive(true);
    co_await Seconds(seconds);
    EndNotice();
}

void StorePage::EndNotice() {
    notice.Stop();
    statusText->SetText("");
    statusPlate->SetActive(false);
    HidePopUps();
}

void StorePage::HidePopUps() {
    for (const Confirmation& each : {confirmationPopup, confirmationPopupSpecialHalf, confirmationPopupSpecialFull}) {
        each.popUp->SetActive(false);
    }
}

}  // namespace vandoria

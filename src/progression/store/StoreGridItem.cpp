/*
 * Fills a store tile from a catalogue item and starts its purchase. Setup stores the item first,
 * because the price, description and amount are then read from that copy. SetupPrice also picks
 * the currency, which BuyClicked needs: without one, a click does nothing. A click only hands the
 * page a callback, and the page runs it when the player confirms.
 */
#include "progression/store/StoreGridItem.h"

#include "platform/base/Strings.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "progression/store/StorePage.h"

namespace vandoria {

using online::kCoins;
using online::kGems;

int StoreGridItem::ReturnBundleItemCount(const std::vector<std::string>& items) {
    // For {"a", "a", "b"} the result is 2, and for an empty list 0.
    return items.empty() ? 0 : static_cast<int>(std::ranges::count(items, items.front()));
}

void StoreGridItem::Setup(const CatalogItem& onSale, Colour color, StorePage& page, const std::string& storeId,
                          const online::Amounts& former) {
    item = onSale;
    formerPrices = former;
    storePage = &page;
    specialOfferStoreId = storeId;
    backgroundColor->colour = color;

    // These two classes show a name and no amount; the other classes show an amount and no name.
    const bool titled = item.ItemClass == "store_lootboxes" || item.ItemClass == "store_specialpack";
    titleText->SetText(titled ? Translate(item.DisplayName) : "");
    amountText->SetText("");
    SetupPrice();
    SetupDescription();
    if (!titled) SetupAmount();
}

void StoreGridItem::BuyClicked() {
    if (currency.empty()) return;
    // The tile may have been rebuilt by the time the player confirms.
    const auto buy = [page = storePage, item = item, currency = currency, storeId = specialOfferStoreId] {
        page->Purchase(item, currency, storeId);
    };
    storePage->StartPurchasing({storePage.Get(), buy}, *this);
}

void StoreGridItem::SetupPrice() {
    currency = item.prices.contains(kCoins) ? kCoins : item.prices.contains(kGems) ? kGems : "";
    priceCoinsGraphic->SetActive(currency == kCoins);
    priceGemsGraphic->SetActive(currency == kGems);
    priceText->SetText(currency.empty() ? "???" : std::to_string(item.prices.at(currency)));
    if (!formerPriceText) return;
    const auto former = formerPrices.find(currency);
    // A former price of 500 is shown beside a price of 300, but not beside 500 or 600. The test
    // for an empty currency comes first, because `at` would throw without a price to find.
    const bool reduced = !currency.empty() && former != formerPrices.end() && former->second > item.prices.at(currency);
    formerPriceText->Object().SetActive(reduced);
    formerPriceText->SetText(reduced ? std::to_string(former->second) : "");
}

void StoreGridItem::SetupDescription() {
    const StoreItemDescription description = StoreItemDescription::Read(item.Description);
    specialField->SetActive(!Trim(description.special).empty());
    specialFieldText->SetText(description.special);
    const auto picture = std::ranges::find(storeItemImages, description.image, &StoreStructures::StoreItemImage::key);
    graphic->texture = picture == storeItemImages.end() ? nullptr : picture->image;
}

void StoreGridItem::SetupAmount() {
    const online::Bundle& bundle = item.bundle;
    // Items take precedence over currencies. A bundle of currencies shows the amount of its first
    // entry, and one with neither leaves the text blank.
    if (!bundle.items.empty()) {
        amountText->SetText(std::to_string(ReturnBundleItemCount(bundle.items)));
    } else if (!bundle.currencies.empty()) {
        amountText->SetText(std::to_string(bundle.currencies.begin()->second));
    }
}

}  // namespace vandoria

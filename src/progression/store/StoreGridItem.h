#pragma once

#include "backend/Records.h"
#include "progression/store/StoreStructures.h"

namespace vandoria {

class Graphic;
class Image;
class StorePage;
class Text;

/// The tile of one item on sale.
class StoreGridItem : public Component {
public:
    /// How often the first id is listed.
    static int ReturnBundleItemCount(const std::vector<std::string>& items);

    /// `storeId` is empty unless it is a special offer, whose `former` prices are those of the catalogue.
    void Setup(const CatalogItem& onSale, Colour color, StorePage& page, const std::string& storeId = {},
               const online::Amounts& former = {});
    void BuyClicked();

    Ref<SceneObject> priceCoinsGraphic, priceGemsGraphic;
    Ref<Text> priceText, titleText, amountText;
    /// Optional: the price struck through, shown when the item is on sale for less.
    Ref<Text> formerPriceText;
    Ref<Graphic> backgroundColor;
    Ref<Image> graphic;
    Ref<SceneObject> specialField;
    Ref<Text> specialFieldText;
    std::vector<StoreStructures::StoreItemImage> storeItemImages;

    CatalogItem item;
    online::Amounts formerPrices;

private:
    void SetupPrice();
    void SetupDescription();
    void SetupAmount();

    /// Empty when it cannot be bought.
    std::string currency;
    Ref<StorePage> storePage;
    std::string specialOfferStoreId;
};

}  // namespace vandoria

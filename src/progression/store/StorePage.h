#pragma once

#include "platform/engine/scene/Template.h"
#include "platform/online/wire/Operations.h"
#include "progression/store/StoreGridItem.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// Sells catalogue items for coins and gems.
class StorePage : public Page {
public:
    struct Confirmation {
        Ref<SceneObject> popUp;
        /// Where the preview tile goes.
        Ref<SceneObject> slot;
    };

    void Show() override;
    void SpawnSpecialOffer(const std::string& storeId, const std::string& headerDisplayName,
                           const std::vector<online::StoreItem>& storeItems);

    /// Asks the player to confirm the purchase of that tile's item.
    void StartPurchasing(Callback<> onAccept, const StoreGridItem& item);
    /// Says that a purchase is under way.
    void StartPurchasing();
    void ConfirmPurchase();
    void DeclinePurchase();

    /// Pays at once. A random-drop bundle that could not deliver is refused first.
    void Purchase(const CatalogItem& item, const std::string& currency, const std::string& storeId);
    /// Reads the inventory, then names or reveals what is new.
    void ShowSuccess(const CatalogItem& catalogItem, const std::string& premessage);
    void ShowFail(const std::string& error);

    /// Its plate shows only while it says something.
    Ref<Text> statusText;
    Ref<SceneObject> statusPlate;
    Ref<SceneObject> specialOfferGo;
    Ref<Text> specialOfferHeader;
    StoreStructures::StoreGroup specialOfferStoreGroup;
    std::vector<StoreStructures::StoreGroup> storeGroups;
    Ref<SceneObject> emptyState;
    Template<StoreGridItem> tileTemplate, HalfSpecial, FullSpecial;
    Confirmation confirmationPopup, confirmationPopupSpecialHalf, confirmationPopupSpecialFull;
    Ref<StoreGridItem> itemtopurchase;
    std::string successSound, failureSound;

private:
    /// Tells whether it has anything to sell.
    bool FillSection(const StoreStructures::StoreGroup& group);
    Callback<> DropCollector();
    void AnnounceCard(const CatalogItem& card, const std::string& premessage, bool alreadyOwned);
    void AnnounceBundle(const CatalogItem& item, bool alreadyOwned);

    void ShowOutcome(std::string text, const std::string& sound);
    void StartNotice(std::string text, float seconds);
    Task Notice(std::string text, float seconds);
    void EndNotice();
    void HidePopUps();

    Callback<> AcceptPurchase;
    TaskHandle notice;
};

}  // namespace vandoria

/*
 * Takes a card through an upgrade, from the confirmation to the redrawn page.
 * TryOpenSecondaryLayout opens the confirmation, LevelUpCard sends the request, and a successful
 * reply leads through an inventory refresh to OnLeveledUp. `upgrading` is set when the request
 * goes out and cleared in OnLeveledUp or on a refusal, so further presses in between are ignored.
 * Conclude works out the state again and tells the player the result. The hints for a first
 * upgrade are offered and retired along the way.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "match/appearance/Customizer.h"
#include "platform/base/Strings.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/text/Text.h"
#include "progression/upgrade/FirstUpgradeHint.h"
#include "progression/upgrade/SoccerInfoPage.h"
#include "shell/core/GameEventsManager.h"
#include "shell/hints/FTUEManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

void Tell(const std::string& message) {
    GameEventsManager::Instance()->OnSoccerUpgradeButtonClick(message);
}

}  // namespace

void SoccerInfoPage::TryOpenSecondaryLayout() {
    if (!IsGrownOwned()) return;
    if (!CardCostValue) return Tell(Term("This card cannot be upgraded any further."));
    // Tests just the copies, by the state last applied. A lack of coins is answered by
    // LevelUpCard.
    if (!CardRules::HasEnoughCopies(currentState)) {
        return Tell(Translate("You need more experience to upgrade this soccer"));
    }
    SecondaryPageLayoutContainer->SetActive(true);
    Dress(secondary.SoccerGFX, Informations);
    // A card at level 4 puts 5 into the title.
    const std::string next = std::to_string(CardRules::LevelOf(*Grown()) + 1);
    ShowText(secondaryTitleText, ReplaceAll(Term("UPGRADARE AL LIVELLO {0} ?"), "{0}", next));
    OfferFirstUpgradeHint(firstUpgradeScreen2FTUE);
}

void SoccerInfoPage::CloseSecondaryLayout() {
    HideFTUE();
    SecondaryPageLayoutContainer->SetActive(false);
    // A used hint ends it here, which spares the walk through the inventory. The loop below logs
    // unreadable levels and changes nothing.
    if (firstUpgradeFTUE.isUsed()) return;
    for (const CardPtr& card : PlayFabAuthManager::Instance()->InventoryCards()) {
        if (!CardRules::ReadLevel(*card)) LogUnreadableLevel(*card, "CloseSecondaryLayout");
    }
    OfferFirstUpgradeHint(firstUpgradeFTUE);
}

void SoccerInfoPage::LevelUpCard() {
    if (upgrading) return;
    if (currentState == SoccerInfoPageState::NeedJustCoins) {
        return Conclude(Translate("You need more coins to upgrade this soccer"));
    }
    if (!SoccerCardToShow) return Conclude(Translate("Something went worng!"));
    if (!IsGrownOwned() || !CardCostValue) return;

    // Held by the callbacks, so that the reply still concerns this card if the player has turned
    // to another.
    const CardPtr grown = Grown();
    const auto raised = [this, card = grown](int level) {
        const Callback<> show(this, [=, this] { OnLeveledUp(*card, level); });
        // The upgrade is paid for, and its own reply has brought the inventory along.
        const Callback<> makeDo(this, [show] {
            PlayFabAuthManager::Instance()->ResetAndReloadAllCards();
            show();
        });
        // `makeDo` rebuilds the cards from the inventory at hand and then goes on just as `show`
        // does.
        PlayFabAuthManager::Instance()->RefreshInventory(show, false, makeDo);
    };
    const auto refused = [this](const std::string& message) {
        upgrading = false;
        Conclude(message);
    };
    // Set before the request, so that a reply arriving during the call could still clear it.
    upgrading = true;
    PlayFabAuthManager::Instance()->LevelUpCard(*grown->itemInstance, {this, raised}, {this, refused});
}

void SoccerInfoPage::OnLeveledUp(const CardInfo& before, int level) {
    upgrading = false;
    for (const FTUEEvent* hint : {&firstUpgradeFTUE, &firstUpgradeScreen2FTUE}) hint->SetEvent();
    HideFTUE();
    const CatalogItem& item = before.catalogItem;
    // Looked up again by id, since `before` is the card as it was when the request went out.
    const CardPtr card = FindCard(PlayFabAuthManager::Instance()->InventoryCards(), item.ItemId);
    // The player may have moved on to another card meanwhile.
    const CardPtr grown = Grown();
    // Compares the card that Grown returns, so one of the same footballer's looks counts as on
    // show, too.
    const bool onShow = IsLive() && grown && grown->catalogItem.ItemId == item.ItemId;
    if (onShow) ShowLevel(level, {level, CardRules::kDefaultCopiesNeeded});
    if (!card) return;
    if (onShow) {
        // If a look was on show, the footballer's own card takes its place here. This also stores
        // the new copies and cost, from which Conclude below works out the state.
        TakeInformations(card);
        ListSkins(card, card);
        PlayPowerUp();
    }
    GameEventsManager::Instance()->OnCharacterUpdate(item.DisplayName, level);
    Conclude(item.DisplayName + " " + Translate("now is at level") + " " + std::to_string(level));
}

void SoccerInfoPage::PlayPowerUp() {
    // Off first, so that it plays again even if it is still active from an earlier upgrade.
    animPowerUp->SetActive(false);
    animPowerUp->SetActive(true);
    SoundManager::Instance()->PlayOneShotAttached(LevelUpSound, Object());
    if (Animator* const figure = first.SoccerGFX->Object().GetInChildren<Animator>()) figure->SetTrigger("PowerUp");
}

void SoccerInfoPage::Conclude(const std::string& message) {
    ApplyPageState(DeterminePageState());
    // If the page is no longer live, its confirmation and hints are left alone, but the message
    // still goes out.
    if (IsLive()) CloseSecondaryLayout();
    Tell(message);
}

bool SoccerInfoPage::AwaitsFirstUpgrade() const {
    // A look does not count, even if its footballer's own card is ready for an upgrade.
    return SoccerCardToShow && !SoccerCardToShow->IsNft && CardRules::IsReadyForFirstUpgrade(*SoccerCardToShow);
}

void SoccerInfoPage::TriggerUpgrade() {
    if (AwaitsFirstUpgrade()) FTUEManager::Instance()->ShowFTUE(firstUpgradeFTUE);
}

void SoccerInfoPage::TriggerUpgradesecondscreen() {
    if (!AwaitsFirstUpgrade()) return;
    // Takes away the hint on show before the one for the confirmation appears.
    HideFTUE();
    FTUEManager::Instance()->ShowFTUE(firstUpgradeScreen2FTUE);
}

}  // namespace vandoria

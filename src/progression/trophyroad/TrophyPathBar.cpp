/*
 * Draws one segment of the road and takes its prize through a claim. SetupBar reads the kind from
 * the id, chooses the picture and then draws the bar; SetValueToReach can later be called alone
 * when just the prestige is new. Claim hands the shared prize record to PrizeClaims, which answers
 * through OnGranted and OnWritten. Whether the prize is claimed is read from that record, so the
 * segment keeps no flag of its own.
 */
#include "progression/trophyroad/TrophyPathBar.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"
#include "progression/cards/reveal/NewTeamPage.h"
#include "progression/currency/CurrencyFlight.h"
#include "progression/trophyroad/TrophyRoadPage.h"
#include "shell/core/GameEventsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

using Type = PrizeKind::Type;

constexpr float kFirstWidth = 5;
constexpr float kWidth = 8;
constexpr float kFillTime = 0.25f;
constexpr float kPunchTime = 0.25f;

// A description that cannot be parsed, or that has an empty imageTR, falls back to the item's
// general picture.
std::string PictureKey(const CatalogItem& item) {
    const auto description = TryFromJson<TeamDescriptionItem>(item.Description, JsonDialect::Plain);
    return description && !description->imageTR.empty() ? description->imageTR : item.ItemImageUrl;
}

}  // namespace

void TrophyPathBar::SetupBar(const std::string& catalogID, int threshold, int start, int valueToReach, int barID,
                             PrizePtr record) {
    // The record and the kind are set before the rest, because SetupPicture, SetupItem and
    // ShowState read them.
    prize = std::move(record);
    kind = PrizeKind::Of(catalogID);
    prestigeAtSetup = valueToReach;
    switch (kind.type) {
        case Type::LootBox: SetupPicture(lootbox, lootboxsize); break;
        case Type::Coins: SetupPicture(coins, coinsize); break;
        case Type::Gems: SetupPicture(Gems, gemsize); break;
        case Type::Item: SetupItem(); break;
    }
    SetBar(catalogID, threshold, start, valueToReach, barID);
}

void TrophyPathBar::SetupPicture(const std::vector<TexturePtr>& pictures, float height) {
    PictureFrame().sizeDelta.y = height;
    // The remainder wraps an index beyond the end of a non-empty list: 150 coins have index 3,
    // which in a list of three pictures shows the first.
    imageFitter->ChangeTexture(pictures[kind.picture % pictures.size()]);
}

void TrophyPathBar::SetupItem() {
    PlayUnlockSound();
    PictureFrame().sizeDelta.y = featuresize;
    const CatalogItem* const found = FindItem(PlayFabAuthManager::Instance()->CatalogItems, prize->itemID);
    // `item` then stays empty, and Claim refuses a catalogue prize without it.
    if (!found || found->ItemImageUrl.empty()) return;
    item = *found;
    TexturesCacheManager::GetTexturePlayfab(PictureKey(*item), {imageFitter.Get(), &UIImageFitter::ChangeTexture});
}

void TrophyPathBar::SetBar(const std::string& catalogID, int threshold, int start, int valueToReach, int barID) {
    effectiveValue = threshold;
    startValue = start;
    // The first segment is narrower: with a baseUnit of 20 it is 100 wide and the others are 160.
    barParent->sizeDelta.x = baseUnit * (barID == 0 ? kFirstWidth : kWidth);
    const std::vector<CatalogItem>& catalog = PlayFabAuthManager::Instance()->CatalogItems;
    const CatalogItem* const named = FindItem(catalog, catalogID);
    // An id that the catalogue does not list is translated itself. While the catalogue is empty,
    // the name is left as it was.
    if (!catalog.empty()) nametext->SetText(Translate(named ? named->DisplayName : catalogID));
    points->SetText(std::to_string(threshold));
    SetValueToReach(valueToReach);
}

void TrophyPathBar::SetValueToReach(int toreach) {
    trophy = toreach;
    trophyvalue->SetText(std::to_string(trophy));
    // The start is excluded and the threshold included, so neighbours do not both show the arrow.
    // With segments 0 to 100 and 100 to 250, a prestige of 100 belongs to the first. The separate
    // test for zero covers a player at the very beginning, whom the range would leave out.
    arrow->Object().SetActive((trophy == 0 && startValue == 0) || (startValue < trophy && trophy <= effectiveValue));
    ShowState();

    // Both fills stop before the bars are emptied. An earlier one would go on writing to them, and
    // the end of its under bar would start the over bar toward the old share.
    underTween.Kill();
    overTween.Kill();
    underBar->fillAmount = overBar->fillAmount = 0;
    const float toreachValue = std::max(trophy - startValue, 0);
    // At least 1, so that a threshold equal to the start does not divide by zero. From 100 to 300,
    // a prestige of 150 gives 50 / 200 = 0.25; below 100 the share is 0.
    const float MaxValue = std::max(effectiveValue - startValue, 1);
    const float share = trophy >= effectiveValue ? 1 : toreachValue / MaxValue;
    underTween = FillTo(*underBar, share, kFillTime);
    // The over bar sets off when the under bar has arrived, and toward the same share.
    underTween.OnComplete({this, [this, share] { overTween = FillTo(*overBar, share, kFillTime); }});
}

void TrophyPathBar::ShowState() {
    const bool claimed = prize->unlocked;
    // Claimed takes precedence over ready, so exactly one of the three states holds. A claim under
    // way still looks ready, but its button is off.
    const bool ready = !claimed && trophy >= effectiveValue;
    button->SetInteractable(ready && !Static<PrizeClaims>().IsUnderWay(prize));
    panel->style = claimed ? unlocked : ready ? ToUnlock : locked;
    unlockPS->SetActive(ready);
    unlockedItem->SetActive(claimed);
    lockedItem->SetActive(!claimed && !ready);
}

void TrophyPathBar::Update() {
    // Follows the over bar's edge while it fills: a width of 160 at a fill of 0.25 puts the arrow
    // at 40.
    arrow->anchoredPosition.x = barParent->sizeDelta.x * overBar->fillAmount;
    const Keyboard& keyboard = Service<Keyboard>();
    if (keyboard.DevelopmentKeyWentDown("Space")) {
        Log::Info("{}: {} on the way from {} to {}", prize->itemID, trophy, startValue, effectiveValue);
        coinFX->Play(PictureFrame());
    }
    if (keyboard.DevelopmentKeyWentDown("Left Ctrl")) gemFX->Play(PictureFrame());
}

Rect& TrophyPathBar::PictureFrame() const {
    return *imageFitter->GetRect().Parent();
}

void TrophyPathBar::PlayUnlockSound() {
    SoundManager::Instance()->PlayOneShotAttached(UnlockEvent, Object());
}

void TrophyPathBar::Claim() {
    if (kind.type == Type::Item && !item) return;
    // Switched off before the request goes out, so that a second press does not start another
    // claim. ShowState sets it again from the record.
    button->SetInteractable(false);
    PunchScale(button->Object(), Vec3(1), kPunchTime);
    if (kind.type == Type::LootBox) Object().GetInParents<TrophyRoadPage>()->Flash(PictureFrame().ScreenPosition());
    if (kind.type != Type::Item) PlayUnlockSound();
    Static<PrizeClaims>().Claim(prize, {{this, &TrophyPathBar::OnGranted}, {this, &TrophyPathBar::OnWritten}});
}

void TrophyPathBar::OnGranted() {
    // Reports the prestige that SetupBar was given, even if SetValueToReach has since brought a
    // newer one.
    GameEventsManager::Instance()->OnTrophyRoadUnlock(item ? item->DisplayName : prize->itemID, prestigeAtSetup);
    ShowState();
    if (kind.type == Type::Coins) coinFX->Play(PictureFrame());
    if (kind.type == Type::Gems) gemFX->Play(PictureFrame());
    // An item with a description may be a team, which is revealed after the refresh. One without a
    // description is dealt with in OnWritten.
    if (item && !item->Description.empty()) {
        PlayFabAuthManager::Instance()->RefreshbyCheck({this, &TrophyPathBar::RevealTeam}, true);
    }
}

void TrophyPathBar::OnWritten() {
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // The loot box page is opened from here and not from OnGranted, so the player does not leave
    // before the claimed list is written.
    if (kind.type == Type::LootBox) session.GetInventory({this, [this] { Leave("LootBoxPage"); }});
    if (item && item->Description.empty()) session.RefreshInventory({}, true);
}

// Relies on `item` being set, which OnGranted checks before it passes this on as a callback.
void TrophyPathBar::RevealTeam() {
    if (!ContainsIgnoringCase(item->ItemClass, "team")) return;
    if (NewTeamPage::Prepare(item->DisplayName, TrophyRoadPage::kName)) Leave("NewTeamPage");
}

// A player who has gone elsewhere in the meantime is left there.
void TrophyPathBar::Leave(const std::string& pageName) {
    if (IsLive()) Object().GetInParents<Page>()->ShowPage(pageName);
}

}  // namespace vandoria

/*
 * Plays one opening as a coroutine: it asks the session to open the box, waits for the burst or a
 * tap, reveals coins, gems, new cards and experience in that order, and ends with a recap. The
 * steps share one tap flag, which is reset as each wait begins, and one counter of items left.
 * Hiding and showing panels marks each step, and the final tap shows the page anew for the next
 * box.
 */
#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "platform/engine/time/Completion.h"
#include "platform/ui/WidgetTweens.h"
#include "progression/loot/LootBoxPage.h"
#include "shell/core/GameEventsManager.h"

namespace vandoria {
namespace {

constexpr float kBeat = 0.25f;
constexpr float kChimeDelay = 0.75f;
constexpr float kCoverHoldTime = 0.5f;
constexpr float kCoverFadeTime = 1;
/// The amounts from which each next pile is shown.
constexpr std::array kCoinSteps{5, 10, 25, 50};
constexpr std::array kGemSteps{1, 5, 10, 25};

constexpr size_t kFirstRowLength = 9;
constexpr float kRecapScale = 0.75f;
constexpr float kRaisedRowHeight = 192;

/// Such a card has just been revealed as a new one.
bool IsFirstCopy(const LootBoxContainedInfo::Experience& gain) {
    // A card whose copies are unknown does not count as a first copy, so its experience is still
    // revealed.
    const std::optional<int> copies = CardRules::CopiesOf(*gain.card);
    return copies && *copies <= 1;
}

}  // namespace

LootBoxContainedInfo LootBoxContainedInfo::From(const online::OpenedLootBox& reply) {
    // The cards are looked up in the session's inventory, so a granted card has to be in it
    // already when the reply is converted.
    const Cards& owned = PlayFabAuthManager::Instance()->InventoryCards();
    LootBoxContainedInfo box{reply.newCoins, reply.newGems};
    for (const ItemInstance& instance : reply.newCards) {
        if (const CardPtr card = FindCard(owned, instance.ItemId)) box.newCards.push_back(card);
    }
    for (const auto& [instance, added] : reply.newExperienceCards) {
        const CardPtr card = FindCard(owned, instance.ItemId);
        if (!card) continue;
        // The inventory count includes the added copies: 12 owned with 5 added gives a start of 7.
        // Without a count the start is 0.
        const int copies = CardRules::CopiesOf(*card).value_or(added);
        Log::Info("Received new exp for card: {0}, New exp: {1}, Final exp: {2}, Previous exp: {3}",
                  card->catalogItem.DisplayName, added, copies, copies - added);
        box.experienceCards.push_back({card, copies - added, added});
    }
    return box;
}

int LootBoxContainedInfo::ItemCount() const {
    // Coins and gems count as one item each, whatever the amount: 50 coins, no gems, one new card
    // and two experience cards make 4.
    return static_cast<int>(newCards.size() + experienceCards.size()) + (grantedCoins > 0) + (grantedGems > 0);
}

void LootBoxPage::OpenNextLootBox() {
    if (opening.IsRunning()) return;
    if (LootBoxesQueue.empty()) return Log::Warning("No card pack remained");
    opening = Run(Open(LootBoxesQueue.front()));
}

Task LootBoxPage::Open(LootBoxesType tier) {
    opennext = false;
    backButton->SetActive(false);
    tapArea->SetActive(true);
    ShowPanel(openedLootBoxPanel);
    PlaySound(openLootboxSND);
    co_await UseLootbox(tier);
    if (!latestlootboxInfo) co_return OnOpeningFailed();
    // Taps made while the reply was pending are dropped here, but a burst reported in that time
    // still counts, because its flag was reset before the request.
    tapped = false;
    co_await Until([this] { return opennext || tapped; });

    LootBoxContainedInfo box = *latestlootboxInfo;
    ShowPanel(nullptr);
    remaining = box.ItemCount();
    co_await RevealCurrency(coins, box.grantedCoins, kCoinSteps, 0);
    co_await RevealCurrency(gems, box.grantedGems, kGemSteps, kBeat);
    for (const CardPtr& card : box.newCards) co_await RevealNewCard(card);
    for (const auto& gain : box.experienceCards) co_await RevealExperience(gain);

    // First copies are removed only now, since ItemCount included them and RevealExperience had to
    // take them off the counter.
    std::erase_if(box.experienceCards, IsFirstCopy);
    ShowPanel(recapLootBoxPanel);
    recap = Run(Recap(box));
    co_await Seconds(kBeat);
    co_await Tap();
    // Has to stay the last statement: Show stops `opening`, which is this very coroutine.
    Show();
}

Task LootBoxPage::UseLootbox(LootBoxesType tier) {
    // Emptied before the request, so a failure cannot pass off the previous box's contents as this
    // one's.
    latestlootboxInfo.reset();
    Completion answer;
    PlayFabAuthManager::Instance()->OpenLootbox(
        static_cast<int>(tier), answer.After<const online::OpenedLootBox&>([this](const auto& reply) {
            latestlootboxInfo = LootBoxContainedInfo::From(reply);
        }),
        answer.After<const std::string&>([](const auto& message) { Log::Error("ERROR: {}", message); }));
    co_await answer.Wait();
}

void LootBoxPage::OnOpeningFailed() {
    // The queue still holds the box, so the same one is offered again.
    ShowNextClosedLootBox();
    backButton->SetActive(true);
    GameEventsManager::Instance()->OnShowMessage(Term("The box would not open. Please try again."));
}

Task LootBoxPage::RevealCurrency(Purse purse, int amount, std::array<int, 4> steps, float pause) {
    if (amount <= 0) co_return;
    CountDownItem();
    // Picks the pile by the number of steps not above the amount. For coins, 4 gives pile 0, 10
    // gives pile 2, and 50 or more gives pile 4.
    ShowOnlyChild(*purse.container, static_cast<int>(std::ranges::upper_bound(steps, amount) - steps.begin()));
    ShowText(purse.toAdd, "+" + std::to_string(amount));
    if (pause > 0) co_await Seconds(pause);
    ShowPanel(purse.panel);
    PlaySound(transitionSND);
    co_await AwaitTapAfterChime();
}

Task LootBoxPage::RevealNewCard(CardPtr card) {
    co_await Seconds(kBeat);
    CountDownItem();
    PlaySound(powerUpSND);
    // The cover is made opaque before the panel appears, so the card is not glimpsed. It holds for
    // half a second and is gone after 1.5 seconds, or at once on a tap.
    SetCover(1);
    ShowPanel(CardPanel);
    cardFi->SetupCard(card);
    Fade(*hideCharMat, 0, kCoverFadeTime).SetDelay(kCoverHoldTime);
    co_await Tap();
    SetCover(0);
    shouldRefresh = true;
}

Task LootBoxPage::RevealExperience(LootBoxContainedInfo::Experience gain) {
    co_await Seconds(kBeat);
    // The card was already shown as new, so it is skipped, but it still has to leave the counter.
    if (IsFirstCopy(gain)) {
        --remaining;
        co_return;
    }
    CountDownItem();
    ShowPanel(EnergyPanel);
    cardEn->SetupEnergyCard(gain.card, gain.energyAtStart, gain.energyToAdd, EnergyToAdd);
    PlaySound(powerUpSND);
    co_await AwaitTapAfterChime();
    // A tap that comes before the count has ended shows where it ends, which is what the recap shows.
    if (!cardEn->IsCounting()) co_return;
    cardEn->FinishCount();
    co_await Tap();
}

void LootBoxPage::CountDownItem() {
    // Decreases first, so the number is what follows the current item: of three items the first
    // shows 2 and the last 0.
    ShowCounter(Term("remainingItems"), --remaining);
}

Task LootBoxPage::AwaitTapAfterChime() {
    co_await Seconds(kChimeDelay);
    PlaySound(coinSND);
    // Taps during the chime delay do not count, because Tap clears the flag.
    co_await Tap();
}

Until LootBoxPage::Tap() {
    tapped = false;
    return Until([this] { return tapped; });
}

template <class T>
T& LootBoxPage::AddToRecap(const Template<T>& recipe) {
    // Adding the ninth item already raises the first row and opens the second. The ninth itself
    // still goes into the first row, and the tenth is the first in the second.
    if (recapItems.size() == kFirstRowLength - 1) {
        recapContainer2Row->SetActive(true);
        Move(*recapContainer, kUp * kRaisedRowHeight, kBeat);
    }
    T& item = recipe.Instantiate((recapItems.size() < kFirstRowLength ? recapContainer : recapContainer2Row).Get());
    recapItems.push_back(item.Object());
    return item;
}

Task LootBoxPage::Recap(LootBoxContainedInfo box) {
    recapContainer2Row->SetActive(false);
    Scale(*recapContainer, Vec3(kRecapScale), kBeat);
    Move(*recapContainer, Vec3(0), kBeat);
    co_await NextFrame();
    if (box.grantedCoins > 0) AddToRecap(coinRecap).SetAmmount(box.grantedCoins);
    // This beat passes even when no coins were granted, and likewise for gems below.
    co_await Seconds(kBeat);
    if (box.grantedGems > 0) AddToRecap(gemsRecap).SetAmmount(box.grantedGems);
    co_await Seconds(kBeat);
    for (const CardPtr& card : box.newCards) {
        AddToRecap(cardRecap).SetupCard(card);
        co_await Seconds(kBeat);
    }
    for (const auto& gain : box.experienceCards) {
        AddToRecap(energyRecap).SetupEnergyCard(gain.card);
        co_await Seconds(kBeat);
    }
}

void LootBoxPage::DestroyRecap() {
    // Stopped first, or the coroutine could go on adding items after the list was emptied.
    recap.Stop();
    for (const Ref<SceneObject>& item : std::exchange(recapItems, {})) item->Destroy();
}

}  // namespace vandoria

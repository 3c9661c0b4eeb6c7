/*
 * Runs the page around an opening: it queues the boxes the session reports, shows the front one
 * closed, and leaves once the queue is empty. The queue is never popped. A box leaves it only when
 * FindLootBoxes rebuilds it from the session's counts, which happens on each showing, and an
 * opening that succeeds ends by showing the page again.
 */
#include "progression/loot/LootBoxPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "shell/pages/PagesManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

constexpr std::array kTierNames{"BRONZE", "SILVER", "GOLD", "BLACK"};
constexpr double kFirstCheckDelay = 0.25;
constexpr double kCheckInterval = 0.5;

}  // namespace

void LootBoxPage::Show() {
    latestlootboxInfo.reset();
    // The mark lies in the future, and Update wants half a second beyond it, so the first check
    // for an empty queue comes about 0.75 seconds after showing.
    lastTimeCooldown = Time::Now() + kFirstCheckDelay;
    backButton->SetActive(false);
    DestroyRecap();
    opening.Stop();
    FindLootBoxes();
    Page::Show();
    ShowNextClosedLootBox();
}

void LootBoxPage::ShowPreviousPage() {
    const PagesManager& pages = *PagesManager::Instance();
    // Going back needs a previous page that is not this one, no previous scene on record, and a
    // page of that name that can be found now.
    const bool canReturn = !pages.previousPage.empty() && pages.previousPage != Name() &&
                           pages.previousSceneName.empty() && !pages.GetPagesByName(pages.previousPage).empty();
    canReturn ? Page::ShowPreviousPage() : ShowPage("DashboardPage");
}

void LootBoxPage::OnDisable() {
    // Hiding the page can cut a reveal short, which would leave the cover partly opaque.
    if (hideCharMat) SetCover(0);
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    // The exchange comes first in the condition, so the flag is cleared even when there is no
    // session to ask.
    if (!std::exchange(shouldRefresh, false) || !session) return;
    session->RefreshInventory({Lifetime::Forever(), [] { Log::Info("Inventory requested refresh fine!"); }});
}

void LootBoxPage::Update() {
    for (int tier = 0; tier < std::ssize(kTierNames); ++tier) {
        if (!Service<Keyboard>().DevelopmentKeyWentDown(std::to_string(tier))) continue;
        PlayFabAuthManager::Instance()->DebugGrantLootbox(tier);
        FindLootBoxes();
    }
    // An active back button also ends the automatic leaving: it is switched on below just before
    // the page is left, and after a failed opening, where the player decides for himself.
    if (backButton->IsActive() || Time::Now() - lastTimeCooldown < kCheckInterval) return;
    lastTimeCooldown = Time::Now();
    if (!LootBoxesQueue.empty() || opening.IsRunning()) return;
    backButton->SetActive(true);
    ShowPreviousPage();
}

void LootBoxPage::FindLootBoxes() {
    LootBoxesQueue.clear();
    const LootBoxCounts counts = PlayFabAuthManager::Instance()->LootBoxes();
    for (int tier = 0; tier < std::ssize(counts); ++tier) {
        // Lower tiers come first: counts of 2, 0, 1, 0 queue tiers 0, 0, 2.
        for (int i = 0; i < counts[tier]; ++i) AddedNewLootBox(tier);
    }
    ShowPage(Name());
}

void LootBoxPage::AddedNewLootBox(int tier) {
    // ShowNextClosedLootBox indexes the presets by queued tier without a check and relies on this
    // test.
    if (tier >= std::ssize(presets) || !presets[tier].LootBoxImage) return;
    Log::Info("[LootBoxPage] added a new lootbox with rarity {0}", kTierNames[tier]);
    LootBoxesQueue.push_back(static_cast<LootBoxesType>(tier));
}

void LootBoxPage::ShowNextClosedLootBox() {
    const bool any = !LootBoxesQueue.empty();
    ShowPanel(closedLootBoxPanel);
    tapArea->SetActive(false);
    bglootbox->SetActive(any);
    emptyPicture->SetActive(!any);
    lootBoxImage->SetEnabled(any);
    ShowCounter(Term("LootBoxesCount") + (any ? "" : ": "), static_cast<int>(LootBoxesQueue.size()));
    if (!any) {
        Log::Error("YOU DONT'T HAVE CARD PACK TO OPEN");
        return ShowText(openlootBoxText, Term("NoMoreCardPack"));
    }
    PlaySound(transitionSND);
    const auto tier = static_cast<size_t>(LootBoxesQueue.front());
    lootBoxImage->texture = presets[tier].LootBoxImage;
    lidImage->texture = presets[tier].lid;
    baseImage->texture = presets[tier].base;
    ShowText(openlootBoxText, ReplaceAll(Term("Open this"), "{0}", Term(kTierNames[tier])));
}

void LootBoxPage::ShowCounter(std::string label, int amount) {
    ShowText(lootBoxesLabelText, std::move(label));
    ShowText(lootBoxesCounterText, std::to_string(std::max(amount, 0)));
}

void LootBoxPage::ShowPanel(const Ref<SceneObject>& panel) {
    for (const Ref<SceneObject>& each :
         {closedLootBoxPanel, openedLootBoxPanel, coins.panel, gems.panel, CardPanel, EnergyPanel, recapLootBoxPanel}) {
        each->SetActive(false);
    }
    if (panel) panel->SetActive(true);
}

void LootBoxPage::PlaySound(const std::string& event) {
    SoundManager::Instance()->PlayOneShotAttached(event, Object());
}

void LootBoxPage::SetCover(float alpha) {
    // A fade still running would overwrite the alpha set here.
    KillTweens(*hideCharMat);
    hideCharMat->colour.a = alpha;
}

}  // namespace vandoria

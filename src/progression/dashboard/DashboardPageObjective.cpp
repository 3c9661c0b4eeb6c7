/*
 * Shows the player's way along the trophy road: a bar towards the next threshold and a panel with
 * one prize. The two choose separately among the unclaimed prizes, as the bar looks ahead while
 * the panel prefers a prize already earned. The prize's id then decides its picture, from the
 * page's own textures or from the catalogue.
 */
#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "progression/dashboard/DashboardPage.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr int kTargetWithoutPrize = 5;

/// What an id holds for pictures 1, 2 and 3.
using Marks = std::array<std::string_view, 3>;
constexpr Marks kTierMarks{"1", "2", "3"};
constexpr Marks kAmountMarks{"+10", "+50", "+100"};

size_t PictureIndex(std::string_view id, const Marks& marks) {
    // Searches from the last mark back, because "+100" also contains "+10": an id with "+100"
    // gives 3 here, where a forward search would stop at 1. An id with no mark gives 0, the first
    // of the four pictures.
    size_t index = marks.size();
    while (index > 0 && !Contains(id, marks[index - 1])) --index;
    return index;
}

/// The first prize of the road that is still to be claimed and whose threshold `suits`.
const TrophyPrize* FirstUnclaimed(const std::function<bool(int)>& suits) {
    // Takes the prizes in the order of the road, so the result is the nearest threshold ahead only
    // if they are sorted by it. The pointer returned belongs to the road and must not outlive the
    // prize.
    for (const auto& prize : GlobalGameManager::Instance()->CurrentTrophyRoad().prizes) {
        if (!prize->unlocked && suits(prize->TrophyNeeded)) return prize.get();
    }
    return nullptr;
}

}  // namespace

void DashboardPage::GetPrestige() {
    const int prestige = PlayFabAuthManager::Instance()->currentPrestige;
    // A threshold equal to the prestige still counts as ahead, so an unclaimed prize at 10 shows a
    // full bar and 10/10.
    const TrophyPrize* const ahead = FirstUnclaimed([=](int needed) { return needed >= prestige; });
    const int target = ahead ? ahead->TrophyNeeded : kTargetWithoutPrize;
    prestigeSlider->SetRange(0, static_cast<float>(target));
    prestigeSlider->SetValue(static_cast<float>(prestige));
    prestigeText->SetText(fmt::format("{}/{}", prestige, target));
    GetLatestItem();
}

void DashboardPage::GetLatestItem() {
    const int prestige = PlayFabAuthManager::Instance()->currentPrestige;
    // At a prestige of 12, with unclaimed prizes at 10 and 20, the panel shows the one at 10 in
    // the unlock colour while the bar runs to 20.
    const TrophyPrize* const earned = FirstUnclaimed([=](int needed) { return needed <= prestige; });
    const TrophyPrize* const prize = earned ? earned : FirstUnclaimed([=](int needed) { return needed > prestige; });
    // The whole panel is hidden once no prize is left to claim, and shown again when there is one.
    nextObjective->Object().Parent()->Parent()->SetActive(prize != nullptr);
    if (!prize) return;
    obectiveBG->colour = earned ? toUnlock : toLocked;
    SetObjective(*prize);
}

void DashboardPage::SetObjective(const TrophyPrize& prize) {
    const std::string& id = prize.itemID;
    // Tested before the currencies, so an id that names a lootbox gets a lootbox picture whatever
    // else it contains. This test ignores case; the two below do not.
    if (ContainsIgnoringCase(id, "lootbox")) return nextObjective->ChangeTexture(lootbox[PictureIndex(id, kTierMarks)]);
    if (Contains(id, "Coins")) return nextObjective->ChangeTexture(coins[PictureIndex(id, kAmountMarks)]);
    if (Contains(id, "Gems")) return nextObjective->ChangeTexture(Gems[PictureIndex(id, kAmountMarks)]);

    const CatalogItem* const item = FindItem(PlayFabAuthManager::Instance()->CatalogItems, id);
    // Clears the picture, so that the previous prize's image does not stay beside this one.
    if (!item || item->ItemImageUrl.empty()) return nextObjective->ChangeTexture(nullptr);
    TexturesCacheManager::GetTexturePlayfab(item->ItemImageUrl, {nextObjective.Get(), &UIImageFitter::ChangeTexture});
}

}  // namespace vandoria

/*
 * Prepares a stadium's boards when it awakes and later sums the impressions that the surfaces
 * beneath them have collected.
 */
#include "analytics/ads/InGameAdsHandler.h"

#include "analytics/ads/AdClient.h"
#include "analytics/ads/LiveAdsManager.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

void SetAllActive(const InGameAdsHandler::Objects& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void InGameAdsHandler::OnAwake() {
    SetAllActive(home, showFromStartHome);
    SetAllActive(away, showFromStartAway);
    if (const Ref<LiveAdsManager> ads = LiveAdsManager::IfExists()) {
        // The provider's value is used as an index, so the objects must stand in the enum's order:
        // `Admix` is 1 and leaves just the second object on. Without a manager they all stay as
        // the scene has them.
        const auto chosen = static_cast<size_t>(ads->currentProvider.adsProvider);
        for (size_t i = 0; i < adsProvider.size(); ++i) adsProvider[i]->SetActive(i == chosen);
    }
}

void InGameAdsHandler::SetHomeAwayAds(bool ishome) {
    lastSelection = ishome;
    SetAllActive(ishome ? home : away, true);
}

int InGameAdsHandler::CalculateImpressions() const {
    int total = 0;
    for (const Ref<SceneObject>& boards : lastSelection ? home : away) {
        // Boards that have been switched off since still count. Before any selection the away side
        // is summed.
        for (const auto& surface : boards->GetAllInChildren<AdSurface>(Inactive::Include))
            total += surface->impressions;
    }
    Log::Info("impression counts: {}", total);
    return total;
}

}  // namespace vandoria

#pragma once

#include "shell/core/VMSingleton.h"

namespace vandoria {

/// Switches on a stadium's advertising for the player's provider and side, and adds up what was seen of it.
class InGameAdsHandler : public VMSingleton<InGameAdsHandler> {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// Switches that side's boards on, and nothing off.
    void SetHomeAwayAds(bool ishome);
    /// Of the side selected last.
    int CalculateImpressions() const;

    /// By `LiveAdsProvider`.
    Objects adsProvider;
    Objects home;
    Objects away;
    bool showFromStartHome = false;
    bool showFromStartAway = false;

private:
    void OnAwake() override;

    bool lastSelection = false;
};

}  // namespace vandoria

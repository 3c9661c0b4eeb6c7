#pragma once

#include "platform/engine/scene/Template.h"
#include "progression/trophyroad/TrophyPathBar.h"
#include "shell/pages/Page.h"

namespace vandoria {

class ScrollView;

/// The ladder of prizes that prestige unlocks, one segment to a prize.
class TrophyRoadPage : public Page {
public:
    static constexpr char kName[] = "HeroPath";

    void Show() override;
    /// `position` is on the screen.
    void Flash(Vec2 position);

    Template<TrophyPathBar> segmentTemplate;
    Ref<SceneObject> pathcontainer;
    Ref<ScrollView> view;
    Ref<SceneObject> emptyState;
    Ref<SceneObject> flashanimator;

private:
    void OnEnable() override;
    void BuildSegments();
    void ScrollToNextPrize();

    std::vector<Ref<TrophyPathBar>> pathobject;
    TrophyRoad path;
    int currentTrophy = 0;
};

}  // namespace vandoria

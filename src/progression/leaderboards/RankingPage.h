#pragma once

#include "progression/leaderboards/LeaderboardUIElement.h"
#include "shell/pages/Page.h"

namespace vandoria {

class ScrollView;

/// What the two leaderboard pages share: a header, the top rows, and the player's own row.
class RankingPage : public Page {
public:
    void Show() override;
    /// Adds a row for each, and keeps the closing line last.
    void InstantiateLeaderboardEmptyElements(const std::vector<PlayFabLeaderboardData::Row>& list);

    Template<LeaderboardUIElement> rowTemplate;
    Ref<SceneObject> rowContainer;
    Ref<SceneObject> endLineObj;
    /// Shown while there are no rows.
    Ref<SceneObject> emptyState;
    Ref<ScrollView> elementsScrollbar;
    Ref<LeaderboardUIElement> playerLeaderboardInfo;

    Ref<Text> leaderboardNameText;
    Ref<SceneObject> prestigeImage;
    Ref<UIImageFitter> logo;
    Ref<UIImageFitter> BGImage;

protected:
    /// Puts an event's pictures, by their content keys, in place of the prestige emblem.
    void ShowEventPictures(const std::string& logoKey, const std::string& backgroundKey);
    void ReplaceRows(const std::vector<PlayFabLeaderboardData::Row>& list);
    void ShowOwnName();

private:
    std::vector<Ref<LeaderboardUIElement>> leaderboardUIElements;
};

}  // namespace vandoria

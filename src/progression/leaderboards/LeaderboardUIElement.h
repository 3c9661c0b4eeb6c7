#pragma once

#include "backend/leaderboards/PlayFabLeaderboardData.h"
#include "platform/engine/Maths.h"
#include "platform/engine/scene/Template.h"

namespace vandoria {

class Graphic;
class Text;
class UIImageFitter;

/// A row of a leaderboard. Any of its widgets may be absent.
class LeaderboardUIElement : public Component {
public:
    /// Nothing without a template or without `info`.
    static Ref<LeaderboardUIElement> InstantiateLeaderboardUIElement(const Template<LeaderboardUIElement>& prefab,
                                                                     SceneObject* parent,
                                                                     const PlayFabLeaderboardData::Row& info);

    void ChangeLeaderboardElementInfos(const PlayFabLeaderboardData::Row& info);
    void ShowPlayer(const std::string& displayName, const std::string& teamName);
    void ShowStanding(const online::LeaderboardEntry& entry);

    /// What it was filled from.
    PlayFabLeaderboardData::Row Data;

    Ref<Text> ElementNameText;
    Ref<Text> ElementTeamNameText;
    Ref<Text> ElementScoreText;
    Ref<Text> ElementLeaderboardPositionText;
    Ref<UIImageFitter> AvatarFitter;
    Ref<Graphic> positionBackgroundGFX;
    Colour firstPositionColor = kWhite;
};

}  // namespace vandoria

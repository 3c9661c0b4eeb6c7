/*
 * Creates and fills one leaderboard row from a cached entry. The full fill goes through the same
 * two writers, one for the names and one for the standing, that a page can call singly when the
 * parts of a row arrive at different times.
 */
#include "progression/leaderboards/LeaderboardUIElement.h"

#include "platform/ui/text/Text.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

Ref<LeaderboardUIElement> LeaderboardUIElement::InstantiateLeaderboardUIElement(
    const Template<LeaderboardUIElement>& prefab, SceneObject* parent, const PlayFabLeaderboardData::Row& info) {
    // Tested before instantiating, so a missing entry leaves no blank row under the parent.
    if (!prefab || !info) return {};
    LeaderboardUIElement& row = prefab.Instantiate(parent);
    row.ChangeLeaderboardElementInfos(info);
    return row;
}

void LeaderboardUIElement::ChangeLeaderboardElementInfos(const PlayFabLeaderboardData::Row& info) {
    if (!info) return;
    Data = info;
    ShowStanding(info->Entry);
    ShowPlayer(info->Entry.displayName, info->TeamName);
    if (AvatarFitter) AvatarFitter->ChangeTexture(info->EntryImage);
    if (positionBackgroundGFX && info->Entry.position == 0) positionBackgroundGFX->colour = firstPositionColor;
}

void LeaderboardUIElement::ShowPlayer(const std::string& displayName, const std::string& teamName) {
    Write(ElementNameText, displayName);
    Write(ElementTeamNameText, teamName);
    // Without a team the name stands alone, in the middle of the row.
    if (ElementTeamNameText) ElementTeamNameText->Object().SetActive(!teamName.empty());
}

void LeaderboardUIElement::ShowStanding(const online::LeaderboardEntry& entry) {
    // Positions count from zero, so 0 is shown as 1. Widening to 64 bits first keeps the addition
    // from overflowing a narrower position.
    Write(ElementLeaderboardPositionText, std::to_string(int64_t{entry.position} + 1));
    Write(ElementScoreText, std::to_string(entry.score));
}

}  // namespace vandoria

#pragma once

#include "backend/cards/TeamInfo.h"
#include "progression/cards/widgets/CardTiles.h"
#include "progression/roster/TeamRosterUIElement.h"
#include "shell/hints/FTUEEvent.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Toggle;
class UIImageFitter;

/// Where the player picks his team, and sees the four who play above all his cards of one role.
class TeamRosterPage : public Page {
public:
    void FilterCardsByFilter(int typeIndex);
    void ResetCurrentCategoryToggle() { currentCategoryToggle = nullptr; }

    /// Steps through the owned teams. Refused while the hint points at a slot.
    void SwitchTeam(int verse);
    void SaveRosterAndTeam();
    void SaveCurrentRoster();
    /// Fields the card on this device only.
    void UpdateRoster(const CardPtr& cardInfo, const SoccerInformations& soccerInfo);
    /// Makes the slot of that role cheer when it is next shown.
    void GetTeamUIElementByRole(int role);
    /// Points the hint at the first card that is ready for a first upgrade, if it plays.
    void TriggerUpgrade();

    /// By role, as are the toggles and the colours.
    std::array<Ref<TeamRosterUIElement>, CardRules::kRoles> teamRosterSoccers;
    std::array<Ref<Toggle>, CardRules::kRoles> CategoryToggles;
    Palette soccerTypeColors;
    Ref<Graphic> selectedTypeImage;
    Ref<Text> soccerTypeShortText, soccerTypeLongText;

    Template<CardUIElement> cardTile;
    Ref<SceneObject> cardsContainer;
    /// These two stay behind the last tile.
    Ref<SceneObject> emptyCardElement, emptyCardElement2;

    Ref<UIImageFitter> teamLogoFitter;
    Ref<Text> teamNameText;
    FTUEEvent firstUpgradeFTUE;

private:
    void OnEnable() override;
    void OnDisable() override { HideFTUE(); }

    void DestroyAllCachedCards();
    void GetAllCardsFromInventory();
    void EnableDisableCardType(int role, bool wantToEnable);
    void TakeCurrentPlayerTeamRosterInfos();
    void RestoreCategory();
    void NoteTeam();
    void RefreshTeam();
    void ShowTeam();
    Task CheckHint();

    std::map<int, std::vector<Ref<CardUIElement>>> Cards;
    Ref<Toggle> currentCategoryToggle;
    int currentCardType = 0;
    bool isftue = false;
    /// The team and the roster with which the page was opened.
    int LatestTeam = 0;
    Members latestRoster;
};

}  // namespace vandoria

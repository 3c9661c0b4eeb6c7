#pragma once

#include "platform/engine/scene/Template.h"
#include "progression/cards/widgets/CardPicture.h"
#include "progression/upgrade/SoccerStatsUIElement.h"
#include "shell/hints/FTUEEvent.h"
#include "shell/pages/Page.h"

namespace vandoria {

class SkinButton;
class TeamRosterUIElement;

/// One footballer in full, where he is upgraded or put into the roster. It shows the card of the `CardSelection`.
class SoccerInfoPage : public Page {
public:
    /// What the page and its confirmation both show.
    struct Layout {
        Ref<Text> SoccerNameText, SoccerTypeText, upgradeCostText;
        Ref<Graphic> SoccerTypeImage, upgradeButtonGFX;
        Ref<Customizer> SoccerGFX;
    };

    void Show() override;
    void Hide() override;

    /// Makes it the card that is shown and selected; a look is upgraded through its footballer's card.
    void TakeInformations(const CardPtr& card);
    void SelectSkin(const CardPtr& card) { TakeInformations(card); }
    void SelectSoccer();

    void TryOpenSecondaryLayout();
    void CloseSecondaryLayout();
    /// Ignored while an upgrade is under way.
    void LevelUpCard();

    /// Each shows its hint when the card is ready for a first upgrade.
    void TriggerUpgrade();
    void TriggerUpgradesecondscreen();

    Layout first, secondary;
    Palette SoccerTypeColors;
    Ref<SceneObject> containerSkins;
    Template<SkinButton> skinButton;
    /// In the order of `CardRules::Stats`.
    std::vector<Ref<SoccerStatsUIElement>> SoccerStatsUI, SoccerStatsUIUpgradePreview;
    Ref<SoccerStatsUIElement> SoccerLevelStatsUI;
    Ref<Text> levelText;
    Ref<Graphic> xpBarImage;
    Ref<SceneObject> SecondaryPageLayoutContainer;
    Ref<Text> secondaryTitleText;

    /// Plays whenever it is activated.
    Ref<SceneObject> animPowerUp;
    std::string LevelUpSound;
    Colour greenColor{0, 1, 0, 1};
    Colour orangeColor{1, 0, 1, 1};
    Colour blueColor{0, 1, 1, 1};
    Colour yellowColor{1, 0.92156863f, 0.015686275f, 1};
    FTUEEvent firstUpgradeFTUE, firstUpgradeScreen2FTUE;

private:
    void Update() override;
    void OnDisable() override { HideFTUE(); }

    void ListSkins(const CardPtr& card, const CardPtr& chosen);
    int ShownLevel() const;
    /// An unreadable level counts as 1.
    void LogUnreadableLevel(const CardInfo& card, std::string_view step) const;
    void ShowStats(int level);
    void ShowLevel(int level, std::pair<int, int> values);
    void ShowCost(int level);
    SoccerInfoPageState DeterminePageState() const;
    void ApplyPageState(SoccerInfoPageState state);
    bool IsOwned() const { return SoccerCardToShow && SoccerCardToShow->itemInstance; }
    /// A collectible is only a look: its footballer's own card has the level and the copies, and is the one that is
    /// upgraded. Null for a look of a footballer whom the player does not own.
    CardPtr Grown() const;
    bool IsGrownOwned() const { return Grown() && Grown()->itemInstance; }
    bool AwaitsFirstUpgrade() const;

    void OnLeveledUp(const CardInfo& before, int level);
    void PlayPowerUp();
    /// Closes the confirmation and tells the player.
    void Conclude(const std::string& message);

    CardPtr SoccerCardToShow;
    SoccerInformations Informations;
    Ref<TeamRosterUIElement> recordTeamElement;
    SoccerInfoPageState currentState = SoccerInfoPageState::NeedXpAndCoins;
    /// The copies and the copies needed.
    std::pair<int, int> CardXPValues;
    /// Empty when the card has no next level to buy.
    std::optional<int> CardCostValue;
    bool upgrading = false;
};

/// Stands for one of a footballer's looks.
class SkinButton : public Component {
public:
    void SetupSkinShow(CardPtr card, SoccerInfoPage& page);
    void OnSelectMe() { parentpage->SelectSkin(skininfo); }

    Ref<CardPicture> image;

private:
    Ref<SoccerInfoPage> parentpage;
    CardPtr skininfo;
};

}  // namespace vandoria

#pragma once

#include <array>

#include "backend/cards/TeamInfo.h"
#include "backend/cards/TeamRoster.h"
#include "platform/engine/Maths.h"
#include "shell/hints/FTUEEvent.h"
#include "shell/pages/Page.h"

namespace vandoria {

class ButtonExt;
class Customizer;
class EventBanner;
class Graphic;
class Image;
class Slider;
class Text;
class UIImageFitter;
struct TrophyPrize;

/// The hub between matches: the player's team, his way to the next prize, and the doors to every other page.
class DashboardPage : public Page {
public:
    void Show() override;

    void OnQuickMatch();
    void OnPlayButton();
    void OnPlayTutorial();
    void OnTrainButton();
    /// These two lead nowhere without a room.
    void OnTrainPressed();
    void OnStartMatch();

    void OnLeaderboard();
    /// Streams the match straight to a channel of the player's own, without a platform.
    void StartStreamVip();
    /// Steps through the owned teams. The choice is stored when a match starts.
    void SwitchTeam(int verse);
    void OnRetrieved(TexturePtr texture);

    /// Each shows its hint if the player could act on it now.
    void TriggerPrize();
    void TriggerUpgrade();

    Ref<Image> imageProfile;
    Ref<Text> displayname;

    /// One for each position of the roster.
    std::vector<Ref<Customizer>> teamVis;
    Ref<Image> flag;
    Ref<Text> teamname;

    /// Shown only where the video chat and the stream exist.
    std::vector<Ref<ButtonExt>> streamingButtons;
    std::vector<Ref<ButtonExt>> streamingVipButtons;
    std::vector<Ref<ButtonExt>> playWithFriendsButtons;
    /// Shown only while the backend has their feature switched on.
    std::vector<Ref<ButtonExt>> shopButtons;
    Ref<ButtonExt> playWithStars;
    Ref<EventBanner> eventBanner;

    Ref<SceneObject> friendRequestsCounterContainer;
    Ref<Text> friendRequestsCounterText;

    Ref<Text> prestigeText;
    Ref<Slider> prestigeSlider;
    /// The parent of its parent is the objective's panel.
    Ref<UIImageFitter> nextObjective;
    Ref<Graphic> obectiveBG;
    Colour toUnlock = kWhite;
    Colour toLocked = kWhite;
    /// By tier, and by the size of the amount.
    std::array<TexturePtr, 4> lootbox, coins, Gems;

    FTUEEvent firstmathcFTUE;
    FTUEEvent firstTrophyUnlockFTUE;
    FTUEEvent firstUpgradeFTUE;

private:
    void OnEnable() override;
    void RequestEvents();
    void ShowFeatureButtons();
    void ShowStreamerCam();
    Task CheckInvites();

    void OfferUpgradeHint();
    void OfferMatchAndPrizeHints();

    void GetPrestige();
    void GetLatestItem();
    void SetObjective(const TrophyPrize& prize);

    void UpdateTeam();
    Task WaitTillFlag();

    TaskHandle flagCO;
    /// The team and its line-up as the page was shown.
    std::string shownTeam;
    TeamRoster::Instances shownRoster;
};

}  // namespace vandoria

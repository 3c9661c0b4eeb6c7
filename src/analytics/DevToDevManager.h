/*
 * Declares the manager that reports the player's progress, with a small public part for direct
 * calls and private handlers for the bus. Both public restarts run the same `Init` as the
 * awakening. The three flags let it run repeatedly without attaching handlers twice, and remember
 * the consent and a skipped tutorial between calls.
 */
#pragma once

#include "backend/economy/CurrencyType.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class GameEventsManager;

/// Tells the first analytics service what the bus announces, from the login on. The direct reports work at any time.
class DevToDevManager : public VMSingleton<DevToDevManager> {
public:
    // The numbers go to the service as they are. They count up from -2, so the start is -1, the
    // skip 0, the user name 1 and the completed game 10. A step inserted in the middle would
    // renumber all that follow it.
    enum TutorialStep {
        TUTORIAL_END = -2,
        TUTORIAL_START,
        TUTORIAL_SKIP,
        TUTORIAL_USERNAME,
        TUTORIAL_AGE_AT_ON_BOARDING,
        TUTORIAL_GAME_GREETINGS_COMPLETED,
        TUTORIAL_GAME_MOVE_COMPLETED,
        TUTORIAL_GAME_PASS_COMPLETED,
        TUTORIAL_GAME_SHOOT_COMPLETED,
        TUTORIAL_GAME_BLOCK_COMPLETED,
        TUTORIAL_GAME_SLIDE_COMPLETED,
        TUTORIAL_GAME_SUPER_COMPLETED,
        TUTORIAL_GAME_COMPLETED,
    };

    /// These two start the service anew; every bus event is still reported once.
    void Initialize() { Run(Init()); }
    void OnPermissionsChanged() { Run(Init()); }

    void SkipTutorial();
    void OnAgeAtOnBoardingCompleted();
    void LocalScored();
    void RemoteScored();
    void OnHeroPathMatchWin();
    void OnHeroPathMatchDraw();
    void OnHeroPathMatchLose();
    void OnHeroPathLevelPass();

private:
    void OnAwake() override;
    void FollowConsent();
    Task Init();

    void ListenToOnboarding(GameEventsManager& bus);
    void ListenToTutorial(GameEventsManager& bus);
    void ListenToScreens(GameEventsManager& bus);
    void ListenToMatches(GameEventsManager& bus);
    void ListenToProgression(GameEventsManager& bus);

    void OnMirrowenOnBoarding();
    void OnDashBoardPageSetForFirstTime();
    void OnProfileCreatedCompleted();
    void OnUserNameSet();
    void TutorialStartEvent();
    void OnTutorialCompleted();
    void OnTutorialEnd();
    void OnTutorialMatchEnd(int playerScore, int botScore);
    void OnHeroPathPageShow();
    void OnTrainingBattlePageShow();
    void OnCurrencyValueChanged(CurrencyType type, int amount, int delta);
    void OnCardLevelUp(const std::string& displayName, int level);
    void OnTrophyRoadUnlock(const std::string& itemName, int unlockPoint);

    // Set by the first `Init` that gets past the login, and never cleared.
    bool listening = false;
    bool skipped = false;
    // The last answer acted upon, kept so that a new grant can be told from a repeated one.
    bool consented = false;
};

}  // namespace vandoria

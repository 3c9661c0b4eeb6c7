#pragma once

#include "platform/ui/input/Handlers.h"
#include "progression/heropath/HeroPathLevelInfo.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Animator;
class NarratorVoice;
class Text;

/// The hero path: the coach talks a new player through a training match at each level, and graduates him at the last.
class TrainingBattlePage : public Page, public PointerHandler {
public:
    void Show() override;

    /// Starts the script of that level, in place of the running one. An index that names no level does nothing.
    void StartGoToNextLevel(int wantedLevIndex, bool hasWon);
    bool CanTakeTheLevel(int levelIndex) const;
    void PlayCurrentRound();

    bool HandlesTouches() const override { return awaitsTap; }
    void OnPointerDown(const PointerEvent&) override { AwaitTap(false); }

    Ref<NarratorVoice> narratorVoice;
    std::vector<HeroPathLevelInfo> levelInfo;
    /// The coach's, whose clip starts again with each line.
    Ref<Animator> marvekDialoguesAnimator;
    Ref<Text> dialogueText;
    Ref<Image> pageStadiumImage;
    Ref<SceneObject> raysBackground;
    Ref<SceneObject> stadiumBackground;
    Ref<SceneObject> playButton;
    /// Shown while a tap would move the script on.
    Ref<SceneObject> tapPrompt;
    /// The level on show.
    int playerProgression = 0;

protected:
    /// Shows a line and holds the script for as long as it is to stay.
    virtual Task Speak(std::string line, float delay, bool hasWon);
    virtual bool OffersPlayAtGraduation() const { return false; }

    void ShowLine(const std::string& format);
    /// Ends with a tap, or when the clock reaches `deadline`.
    Task WaitForTap(double deadline = std::numeric_limits<double>::infinity());

private:
    void Update() override;
    void ShowStoredStep(bool hasWon);
    void CheckOtherLevelsState(int wantedLevelIndex);
    void EnableDisableBackgrounds(bool wantToActiveStadiumBackground);
    void ActivateAndChangeStadiumBackground(TexturePtr inStadiumSprite);

    Task PlayScript(HeroPathLevelInfo& level, bool hasWon, bool isLast);
    /// False for a line that is no command.
    bool Obey(const std::string& line, const HeroPathLevelInfo& level);
    void Graduate();
    Task OfferGraduationAgain();
    void AwaitTap(bool awaits);

    TaskHandle script;
    bool awaitsTap = false;
};

}  // namespace vandoria

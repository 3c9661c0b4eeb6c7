/*
 * Plays the coach's script for one level as a task, line by line. Show turns the stored step into
 * a level, and StartGoToNextLevel replaces any running script with that level's. Obey carries out
 * command lines at once, while Speak holds spoken ones until a tap or a deadline. When the last
 * level's script ends after a win, Graduate raises the player's level and leaves the page, or has
 * the script offered again if that fails.
 */
#include "progression/heropath/TrainingBattlePage.h"

#include "analytics/DevToDevManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "platform/base/Strings.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "progression/heropath/NarratorVoice.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

/// The share of a line's time after which the narrator reacts, and taps begin to count.
constexpr float kReactionShare = 1.0f / 20;

}  // namespace

void TrainingBattlePage::Show() {
    Page::Show();
    ShowStoredStep(GlobalGameManager::Instance()->lastMatchWon);
}

void TrainingBattlePage::ShowStoredStep(bool hasWon) {
    // With 6 levels, a stored step of 6 or more shows index 5. Without levels this gives -1, which
    // StartGoToNextLevel refuses.
    playerProgression = std::min(PlayFabAuthManager::Instance()->heroPath, static_cast<int>(levelInfo.size()) - 1);
    StartGoToNextLevel(playerProgression, hasWon);
}

void TrainingBattlePage::Update() {
    const Keyboard& keys = Service<Keyboard>();
    if (keys.DevelopmentKeyWentDown("space")) {
        const Callback<> restart(this, [this] { ShowStoredStep(true); });
        // The same callback serves success and failure, so the stored step is played again either
        // way.
        PlayFabAuthManager::Instance()->AdvanceHeroPath(restart, restart);
    }
    if (keys.DevelopmentKeyWentDown("0")) StartGoToNextLevel(1, false);
}

bool TrainingBattlePage::CanTakeTheLevel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < std::ssize(levelInfo);
}

void TrainingBattlePage::StartGoToNextLevel(int wantedLevIndex, bool hasWon) {
    if (!CanTakeTheLevel(wantedLevIndex)) return;
    script.Stop();
    // A script stopped in the middle of WaitForTap never reaches its own AwaitTap(false), so the
    // prompt and the flag are cleared here.
    AwaitTap(false);
    CheckOtherLevelsState(wantedLevIndex);
    playerProgression = wantedLevIndex;
    // The task keeps a reference into `levelInfo`, which must therefore not be resized while a
    // script runs. With 6 levels, index 5 is the last.
    script = Run(PlayScript(levelInfo[wantedLevIndex], hasWon, wantedLevIndex + 1 == std::ssize(levelInfo)));
}

void TrainingBattlePage::CheckOtherLevelsState(int wantedLevelIndex) {
    for (int i = 0; i < std::ssize(levelInfo); ++i) {
        // The wanted level is left to PlayScript, which unlocks it without unveiling its picture;
        // that takes a command in the script.
        if (i == wantedLevelIndex) continue;
        const bool passed = i < wantedLevelIndex;
        if (passed) levelInfo[i].WonAnimation();
        levelInfo[i].SetCurrentLevelType(passed ? HeroPathLevelType::UNLOCKED : HeroPathLevelType::LOCKED);
    }
}

void TrainingBattlePage::EnableDisableBackgrounds(bool wantToActiveStadiumBackground) {
    stadiumBackground->SetActive(wantToActiveStadiumBackground);
    raysBackground->SetActive(!wantToActiveStadiumBackground);
}

void TrainingBattlePage::ActivateAndChangeStadiumBackground(TexturePtr inStadiumSprite) {
    EnableDisableBackgrounds(true);
    // Without a picture of its own, a level keeps the one already on the page.
    if (pageStadiumImage && inStadiumSprite) pageStadiumImage->texture = std::move(inStadiumSprite);
}

Task TrainingBattlePage::PlayScript(HeroPathLevelInfo& level, bool hasWon, bool isLast) {
    // Hidden until the script has run to its end, so a match cannot be started from the button
    // halfway through.
    playButton->SetActive(false);
    level.SetCurrentLevelType(HeroPathLevelType::UNLOCKED);
    const std::vector<std::string>& lines = hasWon ? level.positiveDialogues : level.negativeDialogues;
    for (const std::string& line : lines) {
        if (!Obey(line, level)) co_await Speak(line, level.dialoguesDelay, hasWon);
    }
    const bool graduates = isLast && hasWon;
    // After the final win there is no further match to play, so the button stays hidden unless the
    // derived page offers it.
    playButton->SetActive(!graduates || OffersPlayAtGraduation());
    if (graduates) Graduate();
}

// A command is found anywhere in the line, and the first match in this order decides. The line is
// then not spoken, whatever else it contains.
bool TrainingBattlePage::Obey(const std::string& line, const HeroPathLevelInfo& level) {
    if (Contains(line, HeroPathLevelInfo::kShowRays)) {
        EnableDisableBackgrounds(false);
    } else if (Contains(line, HeroPathLevelInfo::kShowStadium)) {
        ActivateAndChangeStadiumBackground(level.stadiumImage);
    } else if (Contains(line, HeroPathLevelInfo::kPlayWon)) {
        level.WonAnimation();
    } else {
        // Recognised only so that it is not read out as speech; it changes nothing on the page.
        return Contains(line, HeroPathLevelInfo::kPlayLost);
    }
    return true;
}

Task TrainingBattlePage::Speak(std::string line, float delay, bool hasWon) {
    // Taken before the reaction pause, so the pause is part of the line's time. With a delay of 20
    // the narrator reacts after 1 second, and a tap counts from then until second 20.
    const double deadline = Time::Now() + delay;
    ShowLine(Translate(line));
    co_await Seconds(delay * kReactionShare);
    narratorVoice->Advance(hasWon);
    co_await WaitForTap(deadline);
}

void TrainingBattlePage::ShowLine(const std::string& format) {
    const std::optional<AccountInfo>& account = PlayFabAuthManager::Instance()->Current;
    // Without an account the placeholder is replaced by nothing, so {0} is not shown to the
    // player.
    dialogueText->SetText(ReplaceAll(format, "{0}", account ? account->displayName : ""));
    marvekDialoguesAnimator->Restart();
}

Task TrainingBattlePage::WaitForTap(double deadline) {
    AwaitTap(true);
    // OnPointerDown clears the flag that this polls. HandlesTouches returns the same flag, so the
    // page takes touches only during the wait.
    co_await Until([this, deadline] { return !awaitsTap || Time::Now() >= deadline; });
    // After a tap this is already done, but a wait that ran out still has its prompt showing.
    AwaitTap(false);
}

void TrainingBattlePage::AwaitTap(bool awaits) {
    awaitsTap = awaits;
    if (tapPrompt) tapPrompt->SetActive(awaits);
}

void TrainingBattlePage::Graduate() {
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // He has had his reward. The page has no button to leave by, and may still be in the middle of being shown.
    if (session.level > 0) {
        After(0, {this, [this] { ShowPage("DashboardPage"); }});
        return;
    }
    const auto raised = [this] {
        DevToDevManager::Instance()->OnHeroPathLevelPass();
        ShowPage("LevelUpPage");
    };
    // The retry is stored in `script`, so starting another level stops it like any other script.
    session.AdvanceLevel({this, raised}, {this, [this] { script = Run(OfferGraduationAgain()); }});
}

Task TrainingBattlePage::OfferGraduationAgain() {
    ShowLine(Term("HeroPathRetry"));
    narratorVoice->Advance(false);
    co_await WaitForTap();
    // Replays the level as won, which leads back to Graduate and so to another attempt at raising
    // the level.
    StartGoToNextLevel(playerProgression, true);
}

void TrainingBattlePage::PlayCurrentRound() {
    // The last step has no match to play, and neither has an index outside the list.
    if (playerProgression >= PlayFabAuthManager::kLastHeroPathStep || !CanTakeTheLevel(playerProgression)) return;
    Log("You started to play the round: " + std::to_string(playerProgression));
    MatchStarters::PlayHeroPathRound(levelInfo[playerProgression].nameOfTheStadium);
    ShowPage("WaitMatchPage");
}

}  // namespace vandoria

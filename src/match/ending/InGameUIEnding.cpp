/*
 * Runs the end of a match, from the whistle to leaving the room. A usual match grants its rewards,
 * shows the result and waits on the rematch question, while a tutorial submits its completion
 * instead. The runner is shut down before the disconnection, both at the end of ExitMatch and when
 * the player leaves through DisconnectPressed. The steps share localOutcome, the goal counts and
 * isBot, which must be settled before the rewards are granted.
 */
#include "analytics/DevToDevManager.h"
#include "analytics/ads/InGameAdsHandler.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/appearance/Customizer.h"
#include "match/connection/PunManager.h"
#include "match/ending/RematchPanel.h"
#include "match/ending/ResultPanel.h"
#include "match/hud/InGameUI.h"
#include "match/runner/MatchRunner.h"
#include "match/tutorial/TutorialManager.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/time/Tween.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/sound/SoundEmitter.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr float kWhistleSeconds = 1;
constexpr float kCelebrationSeconds = 2;
constexpr float kPanelSeconds = 3;
/// Between one footballer's celebration and the next one's on the result screen.
constexpr float kCelebrationWave = 0.3f;

const std::vector<int>& RewardsFor(Outcome outcome) {
    const EndPoints& table = GlobalGameManager::Instance()->endpoints;
    return outcome == Outcome::Victory ? table.winPoints
           : outcome == Outcome::Draw  ? table.drawPoints
                                       : table.losePoints;
}

void ReportHeroPathMatch(Outcome outcome) {
    DevToDevManager& analytics = *DevToDevManager::Instance();
    switch (outcome) {
        case Outcome::Victory: return analytics.OnHeroPathMatchWin();
        case Outcome::Draw: return analytics.OnHeroPathMatchDraw();
        case Outcome::Defeat: return analytics.OnHeroPathMatchLose();
    }
}

// With no ads handler the event is not raised at all, rather than raised with zero.
void ReportImpressions(Event<int>& counted) {
    if (const Ref<InGameAdsHandler> ads = InGameAdsHandler::IfExists()) counted(ads->CalculateImpressions());
}

}  // namespace

Task InGameUI::ExitMatch() {
    co_await Seconds(kWhistleSeconds);
    if (PunManager::Instance()->IsTutorial()) co_return co_await FinishTutorial();

    const Outcome outcome = localOutcome;
    GrantRewards();
    (outcome == Outcome::Defeat ? badEnd : goodEnd)->Play();
    // Listening starts three seconds before the result and six before the question, so that an
    // opponent's early answer is not missed.
    rematchPanel->Listen();
    co_await Seconds(kPanelSeconds);

    ShowResult();
    co_await Seconds(kPanelSeconds);
    co_await rematchPanel->AwaitAgreement(isBot);
    MatchRunner::ShutdownAll();
    PunManager::Instance()->Disconnect();
}

void InGameUI::GrantRewards() {
    const Outcome outcome = localOutcome;
    const std::vector<int>& rewards = RewardsFor(outcome);
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // The table of every outcome must reach as far as these three indices.
    session.UpdateStats(rewards[EndPoints::kGems], rewards[EndPoints::kCoins], rewards[EndPoints::kPrestige]);

    const bool onHeroPath = session.level <= 0;
    // On the hero path, at level 0 or below, a match counts as won whatever its outcome; the
    // analytics still get the real one.
    GlobalGameManager::Instance()->lastMatchWon = onHeroPath || outcome == Outcome::Victory;
    if (!onHeroPath) return;
    ReportHeroPathMatch(outcome);
    // The path stays at its last step, however many matches follow.
    if (session.heroPath < PlayFabAuthManager::kLastHeroPathStep) session.AdvanceHeroPath();
}

void InGameUI::ShowResult() {
    const Outcome outcome = localOutcome;
    ReportImpressions(GameEventsManager::Instance()->OnGameAdsImpressionsCounted);
    CountResult();
    // The report is dropped outside a room, so this has to run before ExitMatch disconnects.
    PunManager::Instance()->SendEndMatchStatistics(localGoals, remoteGoals);

    endPanel->Show(outcome, localGoals, remoteGoals, RewardsFor(outcome));
    const Ref<PunManager> room = PunManager::IfExists();
    if (isBot && room && room->CurrentBotData) ShowBotAvatar(*room->CurrentBotData);
    // The squad goes one after the other, as a wave, so that its flips and slumps never fall on the same frame.
    const std::string trigger = outcome == Outcome::Victory ? "victory" : "defeatAndDraw";
    for (size_t place = 0; place < localPlayersEnd.size(); ++place) {
        const Ref<Customizer>& figure = localPlayersEnd[place];
        Animator* const animator = figure ? figure->Object().GetInChildren<Animator>() : nullptr;
        if (!animator) continue;
        // A tween of no length serves as a delayed call: the trigger for place 0 has no delay, the
        // one for place 3 comes after 0.9 seconds. The trigger's text is captured by value because
        // the call outlives this method.
        Tween(
            *animator, 0, [](float) {}, [animator, trigger] { animator->SetTrigger(trigger); })
            .SetDelay(kCelebrationWave * static_cast<float>(place));
    }
}

void InGameUI::CountResult() {
    using Data = PlayFabUserData;
    // Indexed by the number of the outcome, so the order in both arrays must be that of the enum's
    // values.
    constexpr std::array kAgainstBot{&Data::GameBotWon, &Data::GameBotDraw, &Data::GameBotLost};
    constexpr std::array kAgainstHuman{&Data::GameWon, &Data::GameDraw, &Data::GameLost};
    const auto count = (isBot ? kAgainstBot : kAgainstHuman)[static_cast<size_t>(localOutcome)];
    if (const auto& data = PlayFabAuthManager::Instance()->UserData) {
        ((*data).*count)(localGoals, remoteGoals, Service<Scenes>().Active().name);
    }
}

Task InGameUI::FinishTutorial() {
    if (const Ref<TutorialManager> coach = TutorialManager::IfExists()) coach->Hide(true);
    if (goodGoal) goodGoal->Play();
    co_await Seconds(kCelebrationSeconds);

    // The tutorial counts as won whatever the score.
    GlobalGameManager::Instance()->lastMatchWon = true;
    const auto& data = PlayFabAuthManager::Instance()->UserData;
    if (!data) co_return DisconnectPressed();
    const auto reportAndLeave = [this] {
        CallTutorialEndEvent();
        DisconnectPressed();
    };
    // Both callbacks end in DisconnectPressed, so the player leaves either way; only the first
    // also reports the tutorial's end.
    data->SubmitTutorialComplete({this, reportAndLeave}, {this, &InGameUI::DisconnectPressed});
}

void InGameUI::CallTutorialEndEvent() {
    Log::Info("Writing tutorial End event");
    GameEventsManager& bus = *GameEventsManager::Instance();
    ReportImpressions(bus.OnTutorialAdsImpressionsCounted);
    bus.OnTutorialMatchEnd(localGoals, remoteGoals);
}

void InGameUI::DisconnectPressed() {
    // An ExitMatch that is still waiting would otherwise go on to disconnect a second time.
    StopAllTasks();
    MatchRunner::ShutdownAll();
    Log::Info("quantum shutdown");
    const Ref<PunManager> room = PunManager::IfExists();
    if (!room) {
        Log::Info("pun doesn't exist!");
        return LeaveWithoutRoom();
    }
    room->ClearRematchValue();
    if (room->Client) Log::Info("Client is not null");
    Log::Info("{}",
              room->Client && room->Client->IsConnected() ? "Client is still connected" : "Client is not connected");
    room->Disconnect();
}

// What the match manager's disconnection would do, for a match that was started without one.
void InGameUI::LeaveWithoutRoom() {
    // Without a session the player counts as one still in training.
    const bool graduated = PlayFabAuthManager::Exist() && PlayFabAuthManager::Instance()->level > 0;
    if (!graduated) GameEventsManager::Instance()->OnTrainingBattlePage();
    PagesManager::Instance()->ShowPagesWithName(graduated ? "DashboardPage" : "StartPage", "MenuEnterMatch");
}

void InGameUI::SendInfoPlayer(const SoccerInformations& info, bool isLocal) {
    const auto role = static_cast<size_t>(info.stats.spType);
    // The role is the index, so localPlayersEnd must be laid out in the order of PlayerType. The
    // opponent's footballers, a role past the array's end and an empty place are passed over.
    if (!isLocal || role >= localPlayersEnd.size() || !localPlayersEnd[role]) return;
    localPlayersEnd[role]->customization = info.gfx;
    localPlayersEnd[role]->Init(info.stats.spType == sim::PlayerType::GoalKeeper);
}

}  // namespace vandoria

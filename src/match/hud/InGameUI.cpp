/*
 * Runs the display of a match from two sources: the simulation's events set off one-time effects,
 * while the update reads score, button labels and the end of play from the verified frame. Nothing
 * is read from that frame until the team-enter event has set both sides, because the sides are
 * looked up by player. The exit begins once, either from the update or through EndMatch, and from
 * then on `exiting` stops the other paths from fading the controls back in.
 */
#include "match/hud/InGameUI.h"

#include "analytics/DevToDevManager.h"
#include "analytics/ads/AdClient.h"
#include "analytics/ads/InGameAdsHandler.h"
#include "match/connection/PunManager.h"
#include "match/hud/Announcer.h"
#include "match/hud/Scoreboard.h"
#include "match/hud/StartMatchPanel.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "match/stadium/SuperTrigger.h"
#include "match/tutorial/TutorialManager.h"
#include "media/chat/VideoChatChannel.h"
#include "platform/base/Log.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/core/Vibration.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {
namespace {

constexpr float kControlsFadeTime = 0.5f;
constexpr float kSuperShotFadeTime = 0.15f;
constexpr int kGoalVibrationMilliseconds = 333;

// The icon stands for the state: the caption is rewritten only when the texture differs from the
// one shown, so this can run every frame. The two actions of a button therefore need different
// pictures; with the same one, the caption would keep its old word.
void Label(const InGameUI::ActionLabel& button, const char* action, const char* art) {
    const TexturePtr icon = Art(art);
    if (std::exchange(button.icon->texture, icon) != icon) button.caption->SetText(Term(action));
}

}  // namespace

void InGameUI::OnEnable() {
    GameEventsManager& bus = *GameEventsManager::Instance();
    bus.OnLocalGoal.Add(this, [] { DevToDevManager::Instance()->LocalScored(); });
    bus.OnRemoteGoal.Add(this, [] { DevToDevManager::Instance()->RemoteScored(); });
    AimAdsThroughMainCamera();

    MatchEvents::Subscribe(this, &InGameUI::OnTeamEnter);
    MatchEvents::Subscribe(this, &InGameUI::OnGoal);
    MatchEvents::Subscribe(this, &InGameUI::OnCountdown);
    MatchEvents::Subscribe(this, &InGameUI::OnMatchEnd);
    MatchEvents::Subscribe(this, &InGameUI::OnKickOff);
    MatchEvents::Subscribe(this, &InGameUI::OnStartMatch);
}

void InGameUI::OnFirstFrame() {
    ShowActions(false);
    // Inactive objects are searched too, as the trigger may be switched off at this point. If none
    // is found, the controls are not hidden for super shots.
    if (SuperTrigger* const trigger = FindByType<SuperTrigger>(Inactive::Include)) superShot = *trigger;
    GameEventsManager::Instance()->OnGameStarted();
}

void InGameUI::Update() {
    HideControlsDuringSuperShot();
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    if (!frame || !init) return;
    ShowScore(*frame);
    // The comparison also accepts states ordered after EndMatch, so a frame that has already moved
    // on still closes the match. It may hold for many frames in a row; BeginExit ignores the
    // repeats.
    if (endReported && frame->CurrentMatchState >= sim::MatchState::EndMatch) BeginExit();
}

// Besides drawing, this stores the goals and the outcome, so that the members keep the values of
// the last frame shown.
void InGameUI::ShowScore(const sim::Frame& frame) {
    const sim::Side& local = frame.SideOf(localteam);
    const sim::Side& remote = frame.SideOf(remoteteam);
    localGoals = local.Score;
    remoteGoals = remote.Score;
    localOutcome = sim::OutcomeOf(frame, localteam);
    ShowActions(local.hasBall);
    scoreboard->Show(frame, local, remote);
}

void InGameUI::ShowActions(bool hasBall) {
    Label(shootbuttontext, hasBall ? "SHOOT" : "SWITCH", hasBall ? "controls/shoot" : "controls/switch");
    Label(passbuttontext, hasBall ? "PASS" : "SLIDE", hasBall ? "controls/pass" : "controls/slide");
}

// The close-up is the player's reward: nothing of the pitch's controls stands in front of it. They go on working.
void InGameUI::HideControlsDuringSuperShot() {
    const bool showing = superShot && superShot->IsShowing();
    // Acts only when the cut-scene starts or stops, otherwise a new fade would begin every frame.
    // Once the exit has begun the controls are fading to 0, and restoring their alpha would bring
    // them back.
    if (showing == hiddenForSuperShot || exiting) return;
    hiddenForSuperShot = showing;
    if (const Ref<TutorialManager> tutorial = TutorialManager::IfExists()) tutorial->StandAside(showing);
    // The alpha found here is what returns afterwards, not a fixed 1: controls that were at 0
    // before the cut-scene go back to 0.
    if (showing) alphaBeforeSuperShot = controls->alpha;
    Fade(*controls, showing ? 0 : alphaBeforeSuperShot, kSuperShotFadeTime);
}

void InGameUI::OnStartMatch(const sim::EventStartMatch&) {
    if (!MatchRunner::Default()->Verified().config.isTutorial) startMatchPanel->Present();
}

void InGameUI::OnTeamEnter(const sim::EventOnTeamEnter&) {
    const MatchRunner& match = *MatchRunner::Default();
    localteam = match.LocalPlayer();
    // The two players have the indices 0 and 1, so 1 minus the local index is the other one.
    remoteteam = sim::PlayerRef::FromIndex(1 - localteam.Index());
    NameSides(match.Verified());
    // Should the event come again, the names are refreshed but the side is not taken twice: a
    // second half turn would undo the camera's first. Setting `init` also lets the update start
    // reading frames.
    if (!std::exchange(init, true)) TakeSide();
    // The clock is there from the first picture, also when this frame's update has already gone by.
    ShowScore(match.Verified());
}

void InGameUI::NameSides(const sim::Frame& frame) {
    const auto nicknameOf = [&](sim::PlayerRef player) {
        return frame.GetPlayerData(player.Index()).value_or(sim::RuntimePlayer()).nickname;
    };
    const PunManager& room = *PunManager::Instance();
    isBot = frame.config.isLocal;
    // Narrower than `isBot`, which a local tutorial sets as well. There the opponent's name comes
    // from the frame, or from the term "Trainees" if the frame has none.
    const BotData* const bot =
        isBot && !frame.config.isTutorial && room.CurrentBotData ? &*room.CurrentBotData : nullptr;

    scoreboard->local.name->SetText(nicknameOf(localteam).value_or(""));
    scoreboard->remote.name->SetText(bot ? bot->BotName : nicknameOf(remoteteam).value_or(Term("Trainees")));
    if (bot) ShowBotAvatar(*bot);
}

// The tiles fetch the players' own pictures themselves.
void InGameUI::ShowBotAvatar(const BotData& bot) const {
    for (const Ref<VideoChatChannel>& camera : opponentCameras) {
        if (camera) camera->OnImageRetrieved(true, bot.BotAvatarTexture);
    }
}

void InGameUI::TakeSide() {
    Log::Info("[Player] local player is {}", localteam.stored);
    const bool isSecondPlayer = localteam != sim::kHomePlayer;
    // Multiplying from the left turns the camera carrier about its parent's vertical axis, so its
    // own tilt is kept.
    if (isSecondPlayer && camT) camT->localRotation = Euler({0, 180, 0}) * camT->localRotation;
    if (const Ref<InGameAdsHandler> ads = InGameAdsHandler::IfExists()) ads->SetHomeAwayAds(isSecondPlayer);
}

void InGameUI::OnCountdown(const sim::EventCountDown& event) {
    // A countdown during the exit is still announced, but must not reverse the fade-out.
    if (!exiting) Fade(*controls, 1, kControlsFadeTime);
    announcer->Count(event.value);
}

void InGameUI::OnKickOff(const sim::EventKickOff&) {
    referee->Play();
    referee->SetParameter("game_status", 0);
}

void InGameUI::OnGoal(const sim::EventOnGoal& event) {
    const bool isOurs = MatchRunner::Default()->IsLocal(event.player);
    // OnEnable hooked the analytics to these two signals, so raising one here also records the
    // goal.
    const Ref<GameEventsManager> bus = GameEventsManager::Instance();
    (isOurs ? bus->OnLocalGoal : bus->OnRemoteGoal)();
    if (const Ref<ParticleEffect>& celebration = isOurs ? goodGoal : badGoal) celebration->Play();

    Vibrate(kGoalVibrationMilliseconds);
    referee->Play();
    // Going through 0 makes the following 1 a change at each goal, rather than writing 1 over 1.
    crowd->SetParameter("goal_scored", 0);
    crowd->SetParameter("goal_scored", 1);
    announcer->CelebrateGoal(isOurs);
}

// A predicted tick can raise this, and with a result that does not hold, so the end waits for the verified frame.
void InGameUI::OnMatchEnd(const sim::EventEndMatch&) {
    endReported = true;
}

// Does not wait for the reported end and the verified end state, as the update does.
void InGameUI::EndMatch() {
    BeginExit();
}

void InGameUI::BeginExit() {
    // Only the first call gets through, so ExitMatch is not started a second time by a later frame
    // or by EndMatch.
    if (std::exchange(exiting, true)) return;
    referee->Play();
    referee->SetParameter("game_status", 1);
    Fade(*controls, 0, kControlsFadeTime);
    // The fade alone would leave the controls working, which is wanted during a super shot but not
    // here.
    controls->blocksTouches = false;
    Run(ExitMatch());
}

}  // namespace vandoria

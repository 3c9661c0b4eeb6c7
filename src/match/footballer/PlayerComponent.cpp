/*
 * Turns the simulation's events and state into one figure's animation, sound, effects and
 * vibration. OnEnable finds the customizer and the animator, then subscribes; most handlers hear
 * only of their own entity, while a goal and the teams' entry reach every figure. LateUpdate
 * follows the verified frame for movement and for a goalkeeper's ball. State is the shared way to
 * the footballer and can return null, which its callers check first.
 */
#include "match/footballer/PlayerComponent.h"

#include "match/appearance/Customizer.h"
#include "match/connection/PunManager.h"
#include "match/footballer/Smoothing.h"
#include "match/hud/InGameUI.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "match/stadium/SuperTrigger.h"
#include "platform/engine/scene/Roster.h"
#include "shell/core/Vibration.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr int kShotPulse = 50;
constexpr int kStunPulse = 200;
constexpr float kFullSpeed = 100;
constexpr size_t kHoldingLayer = 1;
/// Warnings that follow each other as closely as this are about the same shot.
constexpr double kSameShotSeconds = 0.25;

// Card data without either name counts as nobody, and `OnTeamEnter` then leaves the figure as it
// is.
bool IsKnown(const SoccerInformations& info) {
    return !info.stats.Name.empty() || !info.stats.Lastname.empty();
}

bool IsMirrorMatch(GlobalGameManager& game) {
    return game.opponentTeam && game.selectedTeam() && game.opponentTeam->teamID == game.selectedTeam()->teamID;
}

}  // namespace

template <class SimEvent>
void PlayerComponent::Watch(void (PlayerComponent::*handler)(const SimEvent&)) {
    MatchEvents::Subscribe<SimEvent>(this, [this, handler](const SimEvent& event) {
        // The entity is read when the event arrives, not when subscribing, so a later change of it
        // is followed.
        if (event.entity == viewRef->entity) (this->*handler)(event);
    });
}

void PlayerComponent::OnEnable() {
    custom = Object().Get<Customizer>();
    anim = Object().GetInChildren<Animator>();
    Watch(&PlayerComponent::StartShoot);
    Watch(&PlayerComponent::EndShoot);
    Watch(&PlayerComponent::StartStrike);
    Watch(&PlayerComponent::EndStrike);
    Watch(&PlayerComponent::Slide);
    Watch(&PlayerComponent::OnDive);
    Watch(&PlayerComponent::OnStun);
    Watch(&PlayerComponent::OnSaveBall);
    Watch(&PlayerComponent::OnSuper);
    MatchEvents::Subscribe(this, &PlayerComponent::OnGoal);
    MatchEvents::Subscribe(this, &PlayerComponent::OnTeamEnter);
}

void PlayerComponent::OnDisable() {
    // The stored handlers capture this object, so they must go with it; if they stayed, the next
    // `OnEnable` would also add a second set.
    MatchEvents::UnsubscribeAll(this);
}

void PlayerComponent::StartShoot(const sim::EventStartShoot&) {
    isshooting = true;
}

void PlayerComponent::EndShoot(const sim::EventEndShoot& event) {
    Release("Shoot", event.height, event.hotness);
}

void PlayerComponent::StartStrike(const sim::EventStartStrike&) {
    anim->SetTrigger("InitShoot");
    isshooting = true;
}

void PlayerComponent::EndStrike(const sim::EventEndStrike& event) {
    Release("ReleaseShoot", event.height, event.hotness);
}

void PlayerComponent::Release(const char* trigger, sim::Fixed height, int hotness) {
    // Both values go in before the trigger, so that the animation it starts finds this shot's
    // height and heat, not the last one's.
    anim->SetInteger("HotValue", hotness);
    anim->SetFloat("Height", height.ToFloat());
    anim->SetTrigger(trigger);
    isshooting = false;
    Pulse(kShotPulse);
}

void PlayerComponent::Slide(const sim::EventSlide&) {
    anim->SetTrigger("Slide");
}

void PlayerComponent::OnDive(const sim::EventDive&) {
    // The exchange renews the time even for an ignored warning, so the quiet span runs from the
    // latest one: of warnings at 10.0, 10.2 and 10.4 s only the first acts, and one at 10.7 acts
    // again. The start value -1 lets the very first through.
    if (Time::Now() - std::exchange(lastDiveWarning, Time::Now()) < kSameShotSeconds) return;
    anim->SetTrigger("Dive");
    diveSound->Play();
}

void PlayerComponent::OnStun(const sim::EventStun& event) {
    anim->SetTrigger(event.newstate == sim::PlayerState::Tackling ? "Fall" : "Stun");
    Pulse(kStunPulse);
}

void PlayerComponent::OnSaveBall(const sim::EventSaveBall&) {
    saveFX->Play();
    saveSound->Play();
}

void PlayerComponent::OnSuper(const sim::EventSuper& event) {
    SuperTrigger* const superTrigger = Roster<SuperTrigger>::First();
    if (!superTrigger) return;
    if (Customizer* const superCustomizer = superTrigger->Object().GetInChildren<Customizer>()) {
        // The figure in the super scene takes over this one's looks before the scene is started;
        // `false` dresses it as an outfield player.
        superCustomizer->customization = custom->customization;
        superCustomizer->isLocal = custom->isLocal;
        superCustomizer->isHome = custom->isHome;
        superCustomizer->Init(false);
    }
    superTrigger->startAnim = true;
    superTrigger->TypeAnim = event.SuperType;
}

void PlayerComponent::OnGoal(const sim::EventOnGoal& event) {
    if (const sim::Footballer* const player = State()) {
        // Compares the player, not the entity, so all figures of one player get the same trigger.
        anim->SetTrigger(event.player == player->link.Player ? "victory" : "defeatAndDraw");
    }
}

void PlayerComponent::OnTeamEnter(const sim::EventOnTeamEnter&) {
    const sim::Footballer* const player = State();
    if (!player) return;
    // Must be known before the card is looked up, since both sides have a footballer for the same
    // role.
    isLocal = MatchRunner::Default()->IsLocal(player->link.Player);
    const Ref<PunManager> match = PunManager::IfExists();
    info = match ? match->GetSoccerInformation(player->playerType, isLocal) : SoccerInformations();
    if (!IsKnown(info)) return;

    custom->customization = info.gfx;
    custom->isLocal = isLocal;
    // When both sides field the same team, the remote one is marked as not at home; otherwise both
    // count as home.
    if (const Ref<GlobalGameManager> game = GlobalGameManager::IfExists())
        custom->isHome = isLocal || !IsMirrorMatch(*game);
    custom->Init(info.stats.spType == sim::PlayerType::GoalKeeper);
    if (const Ref<InGameUI> display = InGameUI::IfExists()) display->SendInfoPlayer(info, isLocal);
}

void PlayerComponent::LateUpdate() {
    const sim::Footballer* const player = State();
    if (!player) return;
    if (player->IsKeeper()) {
        ballKeepre->SetActive(player->HasBall);
        anim->SetLayerWeight(kHoldingLayer, player->HasBall);
    }
    // `State` found him, so the verified frame exists and needs no check here.
    if (MatchRunner::VerifiedFrame()->InPlay()) {
        Approach("speed", player->movementState.ToFloat() * kFullSpeed * player->moveDirection.Length().ToFloat());
    } else {
        // Drops to zero at once, without the easing, while play is halted.
        anim->SetFloat("speed", 0);
    }
    Approach("angle", player->angleLook.ToFloat());
}

void PlayerComponent::Approach(const std::string& parameter, float value) {
    // The animator itself holds the last value, so no field is needed. With a frame of 0.02 s each
    // step covers a fifth: from 0 toward 50 it reaches 10, then 18.
    anim->SetFloat(parameter, Smoothed(anim->GetFloat(parameter), value));
}

void PlayerComponent::FootstepPlay(int isForward) {
    footsteps->Play();
    if (isForward <= 0) smokewalk->Play();
}

void PlayerComponent::SlideFXActivate() {
    slideSound->Play();
    slideFX->Play();
    slideRenderer->emitting = true;
}

void PlayerComponent::FallContrast() {
    fallSound->Play();
    Fall->Play();
}

void PlayerComponent::TripContrast() {
    voice->Play();
    badContrast->Play();
}

void PlayerComponent::Pulse(int milliseconds) const {
    const sim::Footballer* const player = State();
    if (!player || player->IsBot || !MatchRunner::Default()->IsLocal(player->link.Player)) return;
    if (!MatchRunner::VerifiedFrame()->SideOf(player->link.Player).isBot) Vibrate(milliseconds);
}

const sim::Footballer* PlayerComponent::State() const {
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    return frame ? frame->FindFootballer(viewRef->entity) : nullptr;
}

}  // namespace vandoria

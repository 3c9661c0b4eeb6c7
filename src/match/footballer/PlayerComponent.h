#pragma once

#include "backend/cards/SoccerInformations.h"
#include "match/runner/EntityView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/effects/TrailRenderer.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {

class Customizer;

/// Makes a figure act out what its footballer does in the match, and dresses it as his card says.
class PlayerComponent : public Component {
public:
    // The clips call these.
    void FootstepPlay(int isForward);
    void SlideFXActivate();
    void SlideFXDeactivate() { slideRenderer->emitting = false; }
    void FallContrast();
    void TripContrast();

    Ref<EntityView> viewRef;
    Ref<TrailRenderer> slideRenderer;
    Ref<ParticleEffect> slideFX, badContrast, Fall, smokewalk, saveFX;
    Ref<SoundEmitter> footsteps, slideSound, voice, fallSound, diveSound, saveSound;
    /// The ball in a goalkeeper's hands.
    Ref<SceneObject> ballKeepre;

    /// A shot or a pass is being charged.
    bool isshooting = false;
    bool isLocal = true;
    SoccerInformations info;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Subscribes to the events that are about this footballer.
    template <class SimEvent>
    void Watch(void (PlayerComponent::*handler)(const SimEvent&));

    void StartShoot(const sim::EventStartShoot& event);
    void EndShoot(const sim::EventEndShoot& event);
    void StartStrike(const sim::EventStartStrike& event);
    void EndStrike(const sim::EventEndStrike& event);
    void Slide(const sim::EventSlide& event);
    void OnDive(const sim::EventDive& event);
    void OnStun(const sim::EventStun& event);
    void OnSaveBall(const sim::EventSaveBall& event);
    void OnSuper(const sim::EventSuper& event);
    void OnGoal(const sim::EventOnGoal& event);
    void OnTeamEnter(const sim::EventOnTeamEnter& event);

    void Release(const char* trigger, sim::Fixed height, int hotness);
    /// Only while the local player has him in hand.
    void Pulse(int milliseconds) const;
    void Approach(const std::string& parameter, float value);
    /// In the verified frame; null without a match.
    const sim::Footballer* State() const;

    Ref<Animator> anim;
    Ref<Customizer> custom;
    double lastDiveWarning = -1;
};

}  // namespace vandoria

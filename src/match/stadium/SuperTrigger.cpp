/*
 * Plays the cut-scene of a super shot with three animators, for the player, the ball and the
 * camera. Other code sets the flags, and `Update` acts on them: it rewinds the scene, shows the
 * camera's object and triggers the animators. From then on the clips call the methods for colours,
 * effects and sounds, until `SuperEnd` hides the camera's object again.
 */
#include "match/stadium/SuperTrigger.h"

#include "platform/engine/cameras/Camera.h"
#include "platform/engine/scene/Roster.h"
#include "platform/engine/time/Tween.h"
#include "shell/sound/SoundEmitter.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

constexpr float kColourChangeTime = 0.5f;

bool Names(const auto& list, int index) {
    // A list of three takes 0 to 2, and an empty list takes nothing.
    return index >= 0 && index < std::ssize(list);
}

void Place(SceneObject& object, Vec3 position) {
    object.localPosition = position;
    object.localRotation = kNoRotation;
}

void PlayEmitterOf(const SceneObject& object) {
    if (SoundEmitter* const emitter = object.Get<SoundEmitter>()) emitter->Play();
}

}  // namespace

void SuperTrigger::OnEnable() {
    Roster<SuperTrigger>::Enrol(*this);
}

void SuperTrigger::OnDisable() {
    Roster<SuperTrigger>::Leave(*this);
}

void SuperTrigger::Update() {
    // Reading the flag clears it, so one request plays the scene once.
    if (std::exchange(startAnim, false)) {
        Rewind();
        cam->Object().SetActive(true);
        for (const Ref<Animator>& animator : {player, ball, cam}) {
            animator->SetInteger("SuperType", TypeAnim);
            animator->SetTrigger("SuperShot");
        }
    }
    // This flag is not cleared here, so the scene is put back in every update until someone clears
    // it. Only this path moves the player as well.
    if (!resetAnim) return;
    Rewind();
    Place(player->Object(), Vec3(0));
}

void SuperTrigger::Rewind() {
    Place(cam->Object(), Vec3(0));
    Place(ball->Object(), startball);
}

void SuperTrigger::SwitchBgColor(int index) {
    // The search includes inactive objects, so a camera that is switched off still gets its new
    // colour.
    Camera* const camera = cam->Object().GetInChildren<Camera>(Inactive::Include);
    if (camera && Names(BGcolors, index)) TweenTo(*camera, camera->background, BGcolors[index], kColourChangeTime);
}

void SuperTrigger::PlayParticleEffects(int effectID) {
    if (!Names(effects, effectID)) return;
    effects[effectID]->Play();
    PlayEmitterOf(effects[effectID]->Object());
}

void SuperTrigger::StopParticleEffects(int effectID) {
    if (Names(effects, effectID)) effects[effectID]->Stop();
}

void SuperTrigger::PlaySound(int effectID) {
    if (Names(sounds, effectID)) SoundManager::Instance()->PlayOneShotAttached(sounds[effectID], Object());
}

void SuperTrigger::PlayObjectEffects(int effectID) {
    if (!Names(staticEffects, effectID)) return;
    staticEffects[effectID]->SetActive(true);
    PlayEmitterOf(*staticEffects[effectID]);
}

void SuperTrigger::StopObjectEffects(int effectID) {
    if (Names(staticEffects, effectID)) staticEffects[effectID]->SetActive(false);
}

}  // namespace vandoria

/*
 * Starts a figure's animation at a random point, holds its speed near zero, and puts on the looks
 * from its card when asked.
 */
#include "match/footballer/EntityQuantumAnim.h"

#include "match/appearance/Customizer.h"
#include "match/connection/PunManager.h"
#include "match/footballer/Smoothing.h"
#include "match/runner/MatchRunner.h"
#include "platform/base/Random.h"

namespace vandoria {

void EntityQuantumAnim::OnFirstFrame() {
    animator = Object().Get<Animator>();
    animator->Restart(Service<Random>().Range(0.0f, 1.0f));
}

void EntityQuantumAnim::Update() {
    if (!parentView) parentView = Object().GetInParents<EntityView>();
    if (!parentView || !MatchRunner::Default()) return;
    // Adds the frame time, then pulls toward zero, so the value settles at 0.1 less the frame
    // time: at 0.02 s, (0.08 + 0.02) * 0.8 is 0.08 again.
    currentSpeed = Smoothed(currentSpeed + Time::Delta(), 0);
    animator->SetFloat("speed", currentSpeed);
}

void EntityQuantumAnim::InitPlayerStats(sim::PlayerType ptype, bool isLocal) {
    Customizer* const custom = Object().Get<Customizer>();
    if (!custom || !PunManager::Exist()) return;
    custom->customization = PunManager::Instance()->GetSoccerInformation(ptype, isLocal).gfx;
    custom->Init(ptype == sim::PlayerType::GoalKeeper);
}

void EntityQuantumAnim::DisableSlideFX() {
    if (slideFX) slideFX->emitting = false;
    if (grassFX) grassFX->Stop();
}

}  // namespace vandoria

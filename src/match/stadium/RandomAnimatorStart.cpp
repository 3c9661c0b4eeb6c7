/*
 * Restarts the animator once, at a given or a drawn offset.
 */
#include "match/stadium/RandomAnimatorStart.h"

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

void RandomAnimatorStart::OnFirstFrame() {
    constexpr float kLatestStart = 0.9f;
    // The assignment replaces the shared generator, so equal seeds give equal offsets, and later
    // draws elsewhere continue from this seed.
    if (randomize) offset = (Service<Random>() = Random(seed)).Range(0.0f, kLatestStart);
    if (Animator* const animator = Object().Get<Animator>()) animator->Restart(offset);
}

}  // namespace vandoria

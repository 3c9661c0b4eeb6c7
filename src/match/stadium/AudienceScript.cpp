/*
 * Drives the crowd's animator from two sources, a timer checked in each update and the goal event.
 * Both end in `Cheers`, which plans the next pause first, so a goal also puts off the next murmur.
 */
#include "match/stadium/AudienceScript.h"

#include "match/runner/MatchEvents.h"
#include "platform/base/Random.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace {

constexpr int kShortestPause = 2;
constexpr int kLongestPause = 5;

}  // namespace

void AudienceScript::OnFirstFrame() {
    // With `nextcheer` left at 0, the first update could cheer at once.
    PlanNextCheer();
    animator = Object().Get<Animator>();
    MatchEvents::Subscribe<sim::EventOnGoal>(this, [this](const sim::EventOnGoal&) { Cheers(1); });
}

void AudienceScript::Update() {
    if (Time::Now() > nextcheer) Cheers(0);
}

void AudienceScript::Cheers(int i) {
    PlanNextCheer();
    animator->SetInteger("CheerType", i);
    animator->SetTrigger("Cheer");
    // A random starting point keeps crowds that cheer at the same goal out of step.
    animator->Restart(Service<Random>().Range(0.0f, 1.0f));
}

void AudienceScript::PlanNextCheer() {
    const int randomCheer = Service<Random>().Range(kShortestPause, kLongestPause + 1);
    nextcheer = Time::Now() + randomCheer;
}

}  // namespace vandoria

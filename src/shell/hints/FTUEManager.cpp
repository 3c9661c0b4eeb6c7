#include "shell/hints/FTUEManager.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kFlightTime = 0.33f;
constexpr float kPauseBetweenHints = 0.1f;
/// Below this share of the screen, a hand that points up would hang over the edge.
constexpr Vec2 kLowTarget(0.2f);

}  // namespace

void FTUEManager::ShowFTUE(const FTUEEvent& ftue) {
    if (currentFTUE && currentFTUE->useTrigger) return;
    currentFTUE = ftue;
    After(hiding.IsPlaying() ? hiding.Remaining() + kPauseBetweenHints : 0, {this, &FTUEManager::Display});
}

void FTUEManager::Display() {
    if (!currentFTUE) return;
    message->SetText(currentFTUE->text.empty() ? "" : Term(currentFTUE->text));
    gloveanim->SetBool("Show", true);
    for (const Ref<Group>& part : {glove, msgbox}) {
        part->alpha = 0;
        FadeTo(*part, 1);
    }
    gloveTarget = currentFTUE->targetGlove;
    textTarget = currentFTUE->text.empty() ? nullptr : currentFTUE->targetText;
    flight = 0;
    TweenTo(*this, flight, 1, kFlightTime);
}

void FTUEManager::HideFTUE() {
    currentFTUE.reset();
    gloveanim->SetBool("Show", false);
    FadeTo(*msgbox, 0);
    hiding = FadeTo(*glove, 0);
}

void FTUEManager::StandAside(bool aside) {
    standingAside = aside;
}

Tween FTUEManager::FadeTo(Group& part, float alpha) {
    KillTweens(part);
    return Fade(part, alpha, kFadeTime);
}

void FTUEManager::LateUpdate() {
    Follow(*glove, gloveTarget);
    Follow(*msgbox, textTarget);
    if (!gloveTarget) return;
    const bool fromAbove = gloveTarget->ScreenPosition().y < RectOf(Object()).ScreenArea().At(kLowTarget).y;
    glove->Object().localScale.y = fromAbove ? -1 : 1;
}

// They follow their targets rather than hang under them, where a list would clip them or take them along when it goes.
void FTUEManager::Follow(Group& part, const Ref<Rect>& target) {
    const bool shown = !standingAside && target && target->Object().IsActiveInHierarchy() && part.alpha > 0;
    part.Object().SetActive(shown);
    if (shown)
        part.GetRect().SetScreenPosition(Lerp(RectOf(Object()).ScreenPosition(), target->ScreenPosition(), flight));
}

std::vector<Ref<Page>> FTUEManager::current() const {
    return PagesManager::Instance()->GetCurrentPage();
}

}  // namespace vandoria

/*
 * Shows an overlay while scenes load and animates its caption and bar. `startLoad` and `endLoad`
 * of `ExtSceneManager` switch it on and off, and `Update` works only while it is shown, reading
 * the load's progress afresh in each frame.
 */
#include "shell/loading/LoadingScreen.h"

#include "platform/ui/WidgetTweens.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/loading/LocalizerTMP.h"

namespace vandoria {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr int kDotSteps = 4;
constexpr float kBarRate = 10;
constexpr float kFinalBarRate = 100;
constexpr float kFinalStretch = 0.8f;

}  // namespace

void LoadingScreen::OnCreate() {
    // The overlay is inactive while hidden, so a search that skipped inactive objects could miss
    // it.
    cgroup = Object().GetInChildren<Group>(Inactive::Include);
    const Ref<ExtSceneManager> scenes = ExtSceneManager::Instance();
    scenes->startLoad.Add(this, &LoadingScreen::ActivateLoadingPanel);
    scenes->endLoad.Add(this, &LoadingScreen::DeactivateLoadingPanel);
}

void LoadingScreen::ActivateLoadingPanel() {
    // A second start while it is shown must not blank the overlay or throw the bar back.
    if (cgroup->Object().IsActive()) return;
    cgroup->alpha = 0;
    cgroup->Object().SetActive(true);
    rTrans->anchoredPosition.x = -rTrans->Size().x;
    fade = Fade(*cgroup, 1, kFadeTime);
}

void LoadingScreen::DeactivateLoadingPanel() {
    fade.Kill();
    cgroup->Object().SetActive(false);
}

void LoadingScreen::Update() {
    if (!IsShown()) return;
    AnimateDots();
    AnimateBar();
}

bool LoadingScreen::IsShown() const {
    return cgroup && cgroup->Object().IsActive();
}

// As many blanks go before the caption as dots after it, so that it stays centred.
void LoadingScreen::AnimateDots() {
    if (!loadingText || Time::Now() <= lastupdate + dotsDelay) return;
    // Built from `original`, not from the shown text, or dots would pile up. The count runs 0, 1,
    // 2, 3 and starts over.
    loadingText->text->SetText(std::string(loadingAnim, ' ') + loadingText->original + std::string(loadingAnim, '.'));
    loadingAnim = (loadingAnim + 1) % kDotSteps;
    lastupdate = Time::Now();
}

void LoadingScreen::AnimateBar() {
    const float progress = Clamp01(ExtSceneManager::LoadProgress());
    // At progress 0.25 and width 400 the target is -300; at 1 it is 0, with the bar fully in its
    // slot.
    const Vec2 target(-(1 - progress) * rTrans->Size().x, 0);
    const float rate = progress >= kFinalStretch ? kFinalBarRate : kBarRate;
    rTrans->anchoredPosition = Lerp(rTrans->anchoredPosition, target, Time::Delta() * rate);
}

}  // namespace vandoria

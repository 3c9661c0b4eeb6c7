/*
 * Adds three answers to a click on top of `Button`: an event, a sound with a punch, and a timed
 * lock. `OnEnable` notes the colour, the label and the interactable state. The lock shows others
 * through `Present`, and both the timer's end and `OnDisable` put the noted colour and label back.
 */
#include "shell/widgets/ButtonExt.h"

#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/core/Vibration.h"
#include "shell/popups/PopUpManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

constexpr float kLongestIgnoredDelay = 0.3f;

}  // namespace

void ButtonExt::OnEnable() {
    Button::OnEnable();
    if (buttonTextRef) startingText = buttonTextRef->GetText();
    if (gfxImage) startingColor = gfxImage->colour;
    isStartingInteractable = IsInteractable();
    if (!rectTransform) rectTransform = GetRect();
}

void ButtonExt::OnDisable() {
    if (clickTimer) {
        clickTimer->Stop();
        // The stopped timer can no longer unlock the button, so it is done here; otherwise the
        // next `OnEnable` would note the locked look as the starting one.
        Present(isStartingInteractable, startingColor, startingText);
    }
    Button::OnDisable();
}

void ButtonExt::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    Vibrate(kPopMilliseconds);
    GameEventsManager::Instance()->OnButtonPressed(*this);
    Button::OnPointerClick(event);
    // The click's handlers may have switched the object off, and `OnDisable` would then have run
    // too early to undo a lock. The default delay of 0.05 does not lock; 0.5 does.
    if (Object().IsActiveInHierarchy() && clickDelay > kLongestIgnoredDelay) clickTimer = Run(ClickDelay());
    if (animateMe && !punchTween.IsPlaying()) Animate();
}

void ButtonExt::Animate() {
    if (const Ref<SoundManager> sound = SoundManager::IfExists()) sound->PlayOneShot(onPressedEvent);
    punchTween = PunchScale(rectTransform->Object(), Vec3(animationForce), animationDuration);
}

Task ButtonExt::ClickDelay() {
    Present(false, nonInterColor, temporarySwapText);
    co_await Seconds(clickDelay);
    Present(true, startingColor, startingText);
}

void ButtonExt::Present(bool interactable, Colour colour, const std::string& label) {
    SetInteractable(interactable);
    ChangeColor(colour);
    ChangeText(label);
}

void ButtonExt::ChangeText(const std::string& inText) {
    if (buttonTextRef && canChangeText) buttonTextRef->SetText(inText);
}

void ButtonExt::ChangeColor(Colour inColor) {
    if (gfxImage) gfxImage->colour = inColor;
}

void ButtonExt::ShowinfoPopup() {
    PopUpManager& popUps = *PopUpManager::Instance();
    const Callback<> release(&popUps, &PopUpManager::ReleaseCurrentPopUp);
    popUps.PushNewPopUp({infopopup, "test", "Ehy come and join!", {.ClosePopUpAction = release}});
}

void DualGraphicButtonExt::ShowState(ControlState newState, bool instant) {
    ButtonExt::ShowState(newState, instant);
    if (!secondGraphic) return;
    secondGraphic->CrossFade(secondGraphicColors.For(newState), instant ? 0 : secondGraphicColors.fadeDuration);
}

}  // namespace vandoria

#pragma once

#include <optional>

#include "platform/engine/time/Tween.h"
#include "platform/ui/controls/Button.h"
#include "shell/popups/PopUpInformations.h"

namespace vandoria {

class Text;

/// The game's button: it tells the bus of each click, and can answer with a sound and a punch, or lock itself a while.
class ButtonExt : public Button {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// Needs `canChangeText`.
    void ChangeText(const std::string& inText);
    void ChangeColor(Colour inColor);
    void ShowinfoPopup();

    /// What the punch scales; its own unless set.
    Ref<Rect> rectTransform;
    PopUpType infopopup = PopUpType::InfoPWS;

    /// Plays the sound and the punch on a click.
    bool animateMe = false;
    std::string onPressedEvent = "event:/UI/Button/Button_confirm";
    float animationForce = -0.1f;
    float animationDuration = 0.25f;

    /// Above 0.3, the seconds for which a click locks it, tints `gfxImage` and swaps its label.
    float clickDelay = 0.05f;
    Ref<Graphic> gfxImage;
    Colour nonInterColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Text> buttonTextRef;
    bool canChangeText = false;
    std::string temporarySwapText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate();
    Task ClickDelay();
    void Present(bool interactable, Colour colour, const std::string& label);

    Tween punchTween;
    std::optional<TaskHandle> clickTimer;
    bool isStartingInteractable = true;
    Colour startingColor = kWhite;
    std::string startingText;
};

/// A button that tints a second graphic by its state.
class DualGraphicButtonExt : public ButtonExt {
public:
    Ref<Graphic> secondGraphic;
    StateColours secondGraphicColors;

protected:
    void ShowState(ControlState newState, bool instant) override;
};

}  // namespace vandoria

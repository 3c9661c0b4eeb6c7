#pragma once

#include "platform/base/Event.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/input/Handlers.h"

namespace vandoria {

/// Only a text entry that is being edited is `Selected`.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

struct StateColours {
    Colour normal = kWhite;
    Colour highlighted = kWhite;
    Colour pressed{0.85f, 0.85f, 0.85f, 1};
    Colour selected = kWhite;
    Colour disabled{0.55f, 0.55f, 0.6f, 1};
    float fadeDuration = 0.08f;

    Colour For(ControlState state) const;
};

/// The base of the controls. A subclass that overrides the enable or disable hook calls this one's too.
class Selectable : public Widget, public PointerHandler {
public:
    /// Tinted by the state, when set.
    Ref<Graphic> targetGraphic;
    StateColours colours;
    /// For looks beyond a tint. Also raised on enable and disable.
    Event<ControlState> onStateChanged;

    void SetInteractable(bool value);
    /// Its own flag.
    bool IsInteractable() const { return interactable; }
    /// It is live and interactable, and so is every group above it.
    bool AcceptsInput() const;
    ControlState State() const { return state; }
    /// Shows the state anew if it has changed.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool inside) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowState(ControlState newState, bool instant);
    virtual bool IsSelected() const { return false; }

private:
    ControlState DueState() const;
    void Reset();

    ControlState state = ControlState::Normal;
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace vandoria

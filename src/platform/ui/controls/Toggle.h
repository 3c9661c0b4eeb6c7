#pragma once

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> toggles;
};

class Toggle : public Selectable {
public:
    /// Active only while it is on, and only while it is off; both are optional.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    /// Also for a change from code. The toggle that a group switches off is told first.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    /// One that joins while it is on switches the others off.
    void SetGroup(ToggleGroup* value);
    ToggleGroup* GetGroup() const { return group.Get(); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMarks();

    Ref<ToggleGroup> group;
    bool on = false;
};

}  // namespace vandoria

#pragma once

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

/// A value in a range, from left to right. As a mere progress bar, make it with `Slider::Use::Display`.
class Slider : public Selectable, public DragHandler {
public:
    enum class Use { Control, Display };

    explicit Slider(Use use = Use::Control) : use(use) {}

    /// The slider sets the horizontal anchors of these two, each optional, within their parents. A fill that is a
    /// filled image has its amount set instead.
    Ref<Rect> fill;
    Ref<Rect> handle;
    bool wholeNumbers = false;
    /// Also for a change from code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 to 1.
    float Share() const;

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    void SetMax(float newMax) { SetRange(min, newMax); }

    bool HandlesTouches() const override { return use == Use::Control; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    Use use;
    float min = 0;
    float max = 1;
    float value = 0;
};

}  // namespace vandoria

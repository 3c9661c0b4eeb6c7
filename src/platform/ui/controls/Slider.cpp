/*
 * Keeps a value within a range and shows it through a handle and a fill. SetValueWithoutNotify
 * rounds, clamps and shows it, and SetValue adds the event if the result differs. Touches and
 * drags become a share of the track's width, and then a value.
 */
#include "platform/ui/controls/Slider.h"

#include <cmath>

#include "platform/ui/graphics/Image.h"

namespace vandoria {

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    if (value != old) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (wholeNumbers) newValue = std::round(newValue);
    // NaN becomes `min`. If `max` is below `min`, the outer fmax makes the result `min`.
    value = std::fmax(min, std::fmin(std::isnan(newValue) ? min : newValue, max));
    ShowValue();
}

float Slider::Share() const {
    return max > min ? (value - min) / (max - min) : 0;
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Brings the value into the new range, with an event if that changes it.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // The handle's anchors are shares of its parent, so that is the track to measure: x 150 of 200
    // on a range of 0 to 10 gives 7.5.
    Rect& track = handle ? *handle->Parent() : GetRect();
    SetValue(Lerp(min, max, track.ScreenToLocal(event.position).x / track.Size().x));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Share();
    if (!fill) return;
    if (Image* const image = fill->Object().Get<Image>(); image && image->fill != Image::Fill::Whole) {
        image->fillAmount = Share();
    } else {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = Share();
    }
}

}  // namespace vandoria

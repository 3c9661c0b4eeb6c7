/*
 * Makes tweens that take one property of a widget to an end value. They work on the field itself,
 * except in MoveOnScreen, which goes through a getter and a setter.
 */
#include "platform/ui/WidgetTweens.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Group.h"

namespace vandoria {
namespace {

// Both accessors are bound to the target's address, so they act on the live object and not on a
// copy. T is deduced from the setter and from `end`, which must agree.
template <class T, class Target, class Getter>
Tween TweenProperty(Target& target, Getter get, void (Target::*set)(T), T end, float duration) {
    return TweenTo<T>(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

}  // namespace

Tween Fade(Group& group, float alpha, float duration) {
    return TweenTo(group, group.alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return TweenTo(graphic, graphic.colour.a, alpha, duration);
}

Tween FillTo(Image& image, float amount, float duration) {
    return TweenTo(image, image.fillAmount, amount, duration);
}

Tween MoveAnchored(Rect& rect, Vec2 position, float duration) {
    return TweenTo(rect, rect.anchoredPosition, position, duration);
}

Tween MoveOnScreen(Rect& rect, Vec2 point, float duration) {
    return TweenProperty(rect, &Rect::ScreenPosition, &Rect::SetScreenPosition, point, duration);
}

Tween Resize(Rect& rect, Vec2 sizeDelta, float duration) {
    return TweenTo(rect, rect.sizeDelta, sizeDelta, duration);
}

}  // namespace vandoria

#pragma once

#include "platform/engine/time/Tween.h"

// Each has the component that it changes as its target.
namespace vandoria {

class Graphic;
class Group;
class Image;
class Rect;
class ScrollView;
class Slider;

Tween Fade(Group& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Recolour(Graphic& graphic, Colour colour, float duration);
Tween FillTo(Image& image, float amount, float duration);
Tween MoveAnchored(Rect& rect, Vec2 position, float duration);
Tween MoveOnScreen(Rect& rect, Vec2 point, float duration);
Tween Resize(Rect& rect, Vec2 sizeDelta, float duration);
Tween SlideTo(Slider& slider, float value, float duration);
Tween ScrollTo(ScrollView& view, float normalizedPosition, float duration);

}  // namespace vandoria

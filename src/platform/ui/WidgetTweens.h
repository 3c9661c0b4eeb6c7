#pragma once

#include "platform/engine/time/Tween.h"

// Each has the component that it changes as its target.
namespace vandoria {

class Graphic;
class Group;
class Image;
class Rect;

Tween Fade(Group& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween FillTo(Image& image, float amount, float duration);
Tween MoveAnchored(Rect& rect, Vec2 position, float duration);
Tween MoveOnScreen(Rect& rect, Vec2 point, float duration);
Tween Resize(Rect& rect, Vec2 sizeDelta, float duration);

}  // namespace vandoria

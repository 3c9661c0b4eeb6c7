#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/input/Handlers.h"

namespace vandoria {

/// A handle by which a rectangle is moved about.
class DraggableUI : public Widget, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Rect> MainRect;

private:
    /// From the rectangle's pivot to where it was grabbed, on the screen.
    Vec2 offset{0};
};

/// A turntable: dragging across it turns an object about its upright axis.
class Rotate3DObj : public Widget, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;

    Ref<SceneObject> transfToRotate;
    float rotationSpeed = 0.5f;
};

}  // namespace vandoria

#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/input/Handlers.h"

namespace vandoria {

/// Turns the pointer's comings and goings into calls on handlers. `hit` is the object under the pointer, if any.
class PointerRouter {
public:
    Vec2 Position() const { return event.position; }

    void MoveTo(Vec2 position);
    void Press(SceneObject* hit);
    /// With no `hit` it cancels the press.
    void Release(SceneObject* hit);
    void Hover(SceneObject* hit);
    void Wheel(SceneObject* hit, float notches);

    /// The object whose handlers a press on `hit` reaches.
    static SceneObject* Receiver(SceneObject* hit);

private:
    void BeginDrag();
    void LetGo();

    PointerEvent event;
    /// What the press hit, until it has turned into a drag.
    Ref<SceneObject> origin;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> hovered;
};

}  // namespace vandoria

#pragma once

#include "platform/engine/Maths.h"

// A live component that also derives from one of these makes its object's rectangle touchable. A touch goes to the
// nearest object, from the one that was hit upwards, that has a handler of the kind.
namespace vandoria {

/// In screen pixels, Y up.
struct PointerEvent {
    Vec2 position{0};
    /// Since the previous event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

class TouchHandler {
public:
    /// While false, touches pass as if it were not there.
    virtual bool HandlesTouches() const { return true; }

protected:
    ~TouchHandler() = default;
};

class PointerHandler : public virtual TouchHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down while the handler is live: on release anywhere, or when something else takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when it was released over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool /*inside*/) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler : public virtual TouchHandler {
public:
    /// A press that may yet become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    /// Asked once the pointer has moved a little; a refused drag is offered further up.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler : public virtual TouchHandler {
public:
    /// Notches away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace vandoria

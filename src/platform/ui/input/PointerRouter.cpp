/*
 * Turns presses, moves, releases, hovers and wheel turns into handler calls, addressed to the
 * nearest object, from the one hit upwards, that has a handler of the kind. A press remembers both
 * the object hit and its receiver; later moves may turn it into a drag, which takes the press away
 * from any other receiver. On letting go, a reference is emptied before its handlers are told, so
 * a call that comes back in does not tell them twice.
 */
#include "platform/ui/input/PointerRouter.h"

#include "platform/engine/Engine.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria {
namespace {

/// In units.
constexpr float kDragThreshold = 14;

template <class Handler>
Handler* AsHandler(Component& component) {
    Handler* const handler = component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && handler->HandlesTouches() ? handler : nullptr;
}

// By index, since a handler may add components.
template <class Handler, class Argument>
void Tell(const Ref<SceneObject>& object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* const handler = AsHandler<Handler>(*object->Components()[i])) {
            Guard("a touch handler", [&] { (handler->*method)(argument); });
        }
    }
}

// Yields the object as soon as one component accepts, not the handler itself. `Tell` then
// addresses the live handlers of that kind on it, not just the one that accepted.
template <class Handler, class Test>
SceneObject* Nearest(SceneObject* object, Test accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            Handler* const handler = AsHandler<Handler>(*component);
            if (handler && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    return Nearest<Handler>(object, [](Handler&) { return true; });
}

}  // namespace

void PointerRouter::MoveTo(Vec2 position) {
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    // The move that starts a drag also brings its first `OnDrag`, with only this step as `delta`;
    // the whole way is measured from `pressPosition`.
    if (origin) BeginDrag();
    Tell(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Press(SceneObject* hit) {
    // Ends a press that is still open, without a click, so its receiver gets its up and a running
    // drag its end before the new press overwrites them.
    Release(nullptr);
    event.pressPosition = event.position;
    event.delta = {0, 0};
    origin = hit;
    pressed = Receiver(hit);
    Tell(Nearest<DragHandler>(hit), &DragHandler::OnGrab, event);
    Tell(pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Release(SceneObject* hit) {
    // Settled before `LetGo` empties `pressed`. A drag taken by another object has emptied it
    // already, so its release brings no click.
    const Ref<SceneObject> clicked = pressed.Get() == Receiver(hit) ? pressed : nullptr;
    origin = nullptr;
    LetGo();
    Tell(clicked, &PointerHandler::OnPointerClick, event);
    Tell(std::exchange(dragged, {}), &DragHandler::OnEndDrag, event);
}

void PointerRouter::Hover(SceneObject* hit) {
    SceneObject* const receiver = Receiver(hit);
    if (receiver == hovered.Get()) return;
    Tell(std::exchange(hovered, receiver), &PointerHandler::OnHover, false);
    Tell(hovered, &PointerHandler::OnHover, true);
}

void PointerRouter::Wheel(SceneObject* hit, float notches) {
    Tell(Nearest<WheelHandler>(hit), &WheelHandler::OnWheel, notches);
}

SceneObject* PointerRouter::Receiver(SceneObject* hit) {
    return Nearest<PointerHandler>(hit);
}

// The threshold protects clicks, so what takes both the press and the drag, such as a stick, does not wait for it.
void PointerRouter::BeginDrag() {
    const float moved = glm::distance(event.position, event.pressPosition) / Static<CanvasScreen>().PixelsPerUnit();
    SceneObject* const taker =
        Nearest<DragHandler>(origin.Get(), [&](DragHandler& handler) { return handler.WantsDrag(event); });
    // At 2 pixels per unit the threshold is 28 pixels. Until a drag starts, `origin` stays set, so
    // the next move asks again.
    if (!taker || (taker != pressed.Get() && moved < kDragThreshold)) return;
    origin = nullptr;
    dragged = taker;
    if (dragged != pressed) LetGo();
    Tell(dragged, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::LetGo() {
    Tell(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, event);
}

}  // namespace vandoria

/*
 * Routes input events to the pointer or to the text entry being edited, and reports what can be
 * seen and tapped. Each hit test and report builds a new Arrangement, so it works on the layout of
 * that moment. Events measure from the top left and widgets from the bottom left, so positions are
 * flipped on the way in, and again on the way out in TappableControls and ShownCallouts. Hovering
 * is put off until the frame ends.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/layout/Callout.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria {
namespace {

constexpr float kFaintestVisible = 0.01f;
/// Where a control is tried, as shares of what shows of it.
constexpr float kProbes[] = {0.5f, 0.2f, 0.8f, 0.03f, 0.97f};

/// Between an input event's pixels and the screen's, either way.
Vec2 Flipped(Vec2 point) {
    // It undoes itself, so one function serves both ways: on a screen 1080 high, 100 becomes 980
    // and 980 becomes 100.
    return {point.x, Static<CanvasScreen>().size.y - point.y};
}

Area Flipped(const Area& area) {
    // Flipping reverses Y, so the top left corner becomes the new minimum. Flipping min and max
    // themselves would give an area that counts as empty.
    return {Flipped(area.At(Anchor::kTopLeft)), Flipped(area.At(Anchor::kBottomRight))};
}

bool IsWordless(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    // True for an empty text as well, so callers need no check of their own.
    return std::ranges::all_of(characters, IsIconCharacter);
}

std::string LabelOf(const SceneObject& control) {
    for (const Ref<Text>& text : control.GetAllInChildren<Text>()) {
        std::string plain = text->PlainText();
        if (text->IsEnabled() && !IsWordless(plain)) return plain;
    }
    return {};
}

std::optional<Vec2> FindTapPoint(const Arrangement& arrangement, const Placement& placement) {
    SceneObject& object = placement.rect->Object();
    const Selectable* const selectable = object.Get<Selectable>();
    // An object whose touches go to another receiver is passed over, so the parts of a control are
    // not reported beside it.
    if (PointerRouter::Receiver(&object) != &object || (selectable && !selectable->AcceptsInput())) return {};
    const Area area = placement.VisibleArea();
    if (area.IsEmpty()) return {};
    // The middle comes first, then the rest of a grid of 25 points. In a 200 by 100 area at the
    // origin the first row tries (100, 50), (40, 50), (160, 50), (6, 50) and (194, 50).
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.At({x, y});
            if (PointerRouter::Receiver(arrangement.Hit(point)) == &object) return point;
        }
    }
    return {};
}

}  // namespace

UiSystem::UiSystem() {
    Engine::Current().Provide<UiSystem>(*this);
    Engine::Current().onFrameEnd.Add(this, &UiSystem::RefreshHover);
}

// A minimised window may have no size at all.
void UiSystem::SetScreenSize(Vec2 size) {
    Static<CanvasScreen>().size = glm::max(size, 1.0f);
}

Vec2 UiSystem::ScreenSize() const {
    return Static<CanvasScreen>().size;
}

bool UiSystem::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Set before the event is passed on, so whatever it triggers already sees the new state.
    // Events other than a release or a loss of focus leave a held pointer held.
    pointerDown = event.kind == Kind::PointerDown ||
                  (pointerDown && event.kind != Kind::PointerUp && event.kind != Kind::FocusLost);
    switch (event.kind) {
        case Kind::PointerMove: MovePointer(event); break;
        case Kind::PointerDown:
            // The press carries its own position, and the hit test reads the pointer's, so the
            // pointer has to move first.
            MovePointer(event);
            Press();
            break;
        case Kind::PointerUp:
            MovePointer(event);
            pointer.Release(UnderPointer());
            break;
        case Kind::Wheel:
            MovePointer(event);
            pointer.Wheel(UnderPointer(), event.wheel);
            break;
        // Released over no object, and without moving the pointer.
        case Kind::FocusLost: pointer.Release(nullptr); break;
        case Kind::Text:
        case Kind::KeyDown: return Type(event);
        default: break;
    }
    return false;
}

std::vector<std::string> UiSystem::VisibleTexts() const {
    std::vector<std::string> texts;
    const Arrangement arrangement;
    for (const Placement& placement : arrangement.Placements()) {
        if (placement.VisibleArea().IsEmpty()) continue;
        for (const Graphic* const graphic : placement.rect->Beside().graphics) {
            const auto* const text = dynamic_cast<const Text*>(Enabled(graphic));
            // Inherited and own opacity multiply: 0.1 times 0.05 is 0.005, which is too faint to
            // count.
            if (!text || placement.alpha * text->ShownColour().a < kFaintestVisible) continue;
            if (std::string plain = text->PlainText(); !IsWordless(plain)) texts.push_back(std::move(plain));
        }
    }
    return texts;
}

std::vector<TappableControl> UiSystem::TappableControls() const {
    std::vector<TappableControl> controls;
    const Arrangement arrangement;
    for (const Placement& placement : arrangement.Placements()) {
        const std::optional<Vec2> point = FindTapPoint(arrangement, placement);
        if (!point) continue;
        const SceneObject& object = placement.rect->Object();
        controls.push_back({object.name, LabelOf(object), Flipped(placement.VisibleArea()), Flipped(*point)});
    }
    return controls;
}

std::vector<Area> UiSystem::TappableAreas() const {
    std::vector<Area> areas;
    const Arrangement arrangement;
    for (const Placement& placement : arrangement.Placements()) {
        // Not flipped, unlike the areas in TappableControls.
        if (FindTapPoint(arrangement, placement)) areas.push_back(placement.VisibleArea());
    }
    return areas;
}

std::vector<ShownCallout> UiSystem::ShownCallouts() const {
    std::vector<ShownCallout> callouts;
    const Arrangement arrangement;
    for (const Placement& placement : arrangement.Placements()) {
        const Callout* const callout = Enabled(placement.rect->Object().Get<Callout>());
        if (!callout || placement.alpha < kFaintestVisible || placement.VisibleArea().IsEmpty()) continue;
        std::optional<Vec2> pointsAt;
        if (callout->pointsAt) pointsAt = Flipped(callout->pointsAt->ScreenPosition());
        // The corners are those of the whole rectangle, while the area reported beside them is cut
        // by masks and the screen.
        std::array<Vec2, 4> corners = placement.rect->WorldCorners();
        for (Vec2& corner : corners) corner = Flipped(corner);
        callouts.push_back({placement.rect->Object().name, Flipped(placement.VisibleArea()), corners, pointsAt});
    }
    return callouts;
}

void UiSystem::MovePointer(const InputEvent& event) {
    pointer.MoveTo(Flipped({event.x, event.y}));
    pointerMoved = true;
}

SceneObject* UiSystem::UnderPointer() const {
    return Arrangement().Hit(pointer.Position());
}

void UiSystem::Press() {
    SceneObject* const hit = UnderPointer();
    TextEntry* const edited = TextEntry::Edited();
    // A press on the entry being edited keeps the edit going; one anywhere else, or on nothing,
    // ends it before the press is delivered.
    if (edited && PointerRouter::Receiver(hit) != &edited->Object()) edited->EndEdit();
    pointer.Press(hit);
}

bool UiSystem::Type(const InputEvent& event) {
    TextEntry* const entry = TextEntry::Edited();
    // Returning false leaves the key to the caller.
    if (!entry || !entry->AcceptsInput()) return false;
    if (event.kind == InputEvent::Kind::Text) {
        entry->Type(event.text);
    } else {
        entry->PressKey(event.text);
    }
    return true;
}

// Once a frame, however many moves a mouse reports.
void UiSystem::RefreshHover() {
    // Frames without pointer movement skip building an arrangement.
    if (std::exchange(pointerMoved, false)) pointer.Hover(UnderPointer());
}

}  // namespace vandoria

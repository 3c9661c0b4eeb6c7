#pragma once

#include "platform/base/Event.h"
#include "platform/ui/input/Handlers.h"
#include "platform/ui/layout/Layout.h"

namespace vandoria {

/// Shows a larger child through its own rectangle, which it masks, by moving that child's anchored position.
class ScrollView final : public Layout, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis direction = kVertical) : direction(direction) {}

    Axis direction;
    /// A direct child. One that is smaller than the view rests where its pivot says.
    Ref<Rect> content;
    /// Whether it can be pulled past its ends, and springs back.
    bool elastic = true;
    /// Raised when the player, or its own momentum, has moved it.
    Event<> onScrolled;

    /// Makes `content`: it starts at the top or left, spans the view across, and fits what is laid out in it.
    Rect& AddContent(std::string name = "Content");

    /// 0 shows the left or the bottom end, 1 the right or the top.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    /// Brings something inside the content as near to the middle as the ends allow.
    void CentreOn(Rect& target);
    void StopMovement();

    float Measure(std::span<Rect* const> children, Axis axis, float width) override;
    void Arrange(std::span<Rect* const> children, Vec2 size) override;
    bool KeepsAnchors() const override { return true; }

    void OnGrab(const PointerEvent&) override { velocity = 0; }
    bool WantsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    enum class Motion { Resting, Dragged, Gliding };

    /// Where the content's left or bottom edge is, and where it may rest.
    struct Travel {
        float at = 0;
        float low = 0;
        float high = 0;

        float Excess() const { return at - glm::clamp(at, low, high); }
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    Travel TravelIn(Vec2 size) const;
    Travel CurrentTravel();
    void Shift(float distance);
    void ShiftWithinEnds(float distance);
    void Glide(float seconds);

    Motion motion = Motion::Resting;
    float velocity = 0;
    /// Where the drag would have the content if the ends gave no resistance.
    float pulledTo = 0;
    float draggedThisFrame = 0;
};

}  // namespace vandoria

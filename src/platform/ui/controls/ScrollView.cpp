/*
 * Moves the content along one axis in answer to drags, wheel notches and calls from code, within
 * limits taken from the sizes of view and content. A drag sets the position directly and gathers
 * its distance, which LateUpdate turns into a velocity. Letting go starts a glide that coasts,
 * slows and comes back from past an end until it rests. StopMovement returns to Resting, the one
 * motion in which Arrange corrects the position.
 */
#include "platform/ui/controls/ScrollView.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/layout/Mask.h"

namespace vandoria {
namespace {

constexpr float kWheelStep = 140;
/// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocityTracking = 20;
/// In units per second.
constexpr float kRestingSpeed = 10;
/// How much of a pull past the end shows at first.
constexpr float kStretchiness = 0.55f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Approaches `limit` however far the pull goes.
float Resisted(float pull, float limit) {
    const float stretch = pull * kStretchiness;
    // With `limit` 400, a pull of 100 stretches to 55 and shows as 55 * 400 / 455, about 48. A
    // limit of 0 gives a hard stop.
    return limit > 0 ? stretch * limit / (std::abs(stretch) + limit) : 0;
}

}  // namespace

Rect& ScrollView::AddContent(std::string name) {
    Rect& rect = AddRect(Object(), std::move(name));
    if (direction == kVertical) {
        rect.anchorMin.y = rect.pivot.y = 1;
        rect.fitHeight = true;
    } else {
        rect.anchorMax.x = rect.pivot.x = 0;
        rect.fitWidth = true;
    }
    content = rect;
    return rect;
}

float ScrollView::NormalizedPosition() {
    const Travel travel = CurrentTravel();
    // With nowhere to scroll, this avoids 0 / 0 and reports the top or the left end.
    if (travel.low == travel.high) return direction == kVertical ? 1 : 0;
    return (travel.high - travel.at) / (travel.high - travel.low);
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    const Travel travel = CurrentTravel();
    Shift(Lerp(travel.high, travel.low, position) - travel.at);
}

void ScrollView::CentreOn(Rect& target) {
    StopMovement();
    const Vec2 centre = GetRect().ScreenToLocal(target.ScreenArea().Centre());
    ShiftWithinEnds((GetRect().Size() / 2.0f - centre)[direction]);
}

void ScrollView::StopMovement() {
    motion = Motion::Resting;
    velocity = 0;
}

float ScrollView::Measure(std::span<Rect* const>, Axis, float) {
    return 0;
}

// The content may have shrunk since it came to rest.
void ScrollView::Arrange(std::span<Rect* const>, Vec2 size) {
    // A drag or a glide deals with its own excess, and may be past an end for a while.
    if (motion != Motion::Resting || !content || !content->Object().IsActive()) return;
    Vec2 correction{0};
    correction[direction] = -TravelIn(size).Excess();
    content->anchoredPosition += correction;
    content->frame = content->frame.Moved(correction);
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A mostly sideways drag on a vertical view is declined; a tie is accepted.
    return content && moved[direction] >= moved[1 - direction];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    pulledTo = CurrentTravel().at;
    motion = Motion::Dragged;
    velocity = draggedThisFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // StopMovement during a drag, as from the wheel, makes the rest of that drag do nothing.
    if (motion != Motion::Dragged) return;
    pulledTo += GetRect().LocalToScreen().Inverse().Direction(event.delta)[direction];
    const Travel travel = CurrentTravel();
    const float inside = glm::clamp(pulledTo, travel.low, travel.high);
    const float distance = inside + Resisted(pulledTo - inside, elastic ? GetRect().Size()[direction] : 0) - travel.at;
    Shift(distance);
    draggedThisFrame += distance;
    onScrolled();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (motion == Motion::Dragged) motion = Motion::Gliding;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    // A positive notch moves vertical content down, towards showing its top.
    ShiftWithinEnds(notches * (direction == kVertical ? -kWheelStep : kWheelStep));
    onScrolled();
}

void ScrollView::OnCreate() {
    Object().GetOrAdd<Mask>();
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    if (motion == Motion::Gliding) Glide(seconds);
    if (motion == Motion::Dragged && seconds > 0) {
        // In a frame of 1/60 s the older velocity keeps exp(-20 / 60), about 72%. A finger held
        // still adds no distance, so the velocity fades and a late release does not fling.
        velocity = Lerp(std::exchange(draggedThisFrame, 0) / seconds, velocity, Decay(kVelocityTracking, seconds));
    }
}

ScrollView::Travel ScrollView::TravelIn(Vec2 size) const {
    const float at = content->frame.min[direction];
    const float slack = (size - content->frame.Size())[direction];
    const float rest = slack * content->pivot[direction];
    // A view of 400 over content of 1000 has slack -600, so the edge moves between -600 and 0.
    // Content of 300 with pivot 1 has both ends at 100.
    return slack < 0 ? Travel{at, slack, 0} : Travel{at, rest, rest};
}

ScrollView::Travel ScrollView::CurrentTravel() {
    if (!content) return {};
    content->LocalToScreen();
    return TravelIn(GetRect().frame.Size());
}

void ScrollView::Shift(float distance) {
    if (content) content->anchoredPosition[direction] += distance;
}

void ScrollView::ShiftWithinEnds(float distance) {
    const Travel travel = CurrentTravel();
    Shift(glm::clamp(travel.at + distance, travel.low, travel.high) - travel.at);
}

void ScrollView::Glide(float seconds) {
    Travel travel = CurrentTravel();
    const float coasted = velocity * seconds;
    travel.at += coasted;
    const float excess = travel.Excess();
    // Past an end, an elastic view takes back about 18% of the excess in 1/60 s; a rigid one takes
    // back all of it at once.
    Shift(coasted - excess * (elastic ? 1 - Decay(kSpringBack, seconds) : 1));
    velocity *= Decay(excess == 0 ? kFriction : kBrakingPastEnd, seconds);
    // Both must hold: content let go at no speed beyond an end still has to spring back.
    if (std::abs(velocity) < kRestingSpeed && std::abs(excess) < kFitTolerance) StopMovement();
    onScrolled();
}

}  // namespace vandoria

#pragma once

#include "platform/engine/Maths.h"

// Widgets are measured in units, of which the design area has 1920 by 1080. Y is up, in units and on the screen: a
// screen point is in pixels from the picture's bottom left corner.
namespace vandoria {

inline constexpr Vec2 kDesignSize{1920, 1080};
/// By how many units a thing may be too large and still fit, so that rounding never wraps or cuts it.
inline constexpr float kFitTolerance = 0.5f;

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Indexes a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// The start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// The share of the spare room that goes before a thing so aligned.
constexpr float LeadingShare(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// Distances from the four sides: `16`, `{32, 16}` or `{left, top, right, bottom}`.
struct Edges {
    constexpr Edges(float all = 0) : Edges(all, all) {}
    constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

/// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    /// The one of that size whose `pivot` is at `point`.
    static Area About(Vec2 point, Vec2 pivot, Vec2 size) {
        return {point - size * pivot, point + size * (1.0f - pivot)};
    }

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Centre() const { return At(Anchor::kCentre); }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Inset(Edges by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    /// One of that size, `offset` to the right of and below this one's top left corner.
    Area FromTopLeft(Vec2 offset, Vec2 size) const {
        return About({min.x + offset.x, max.y - offset.y}, Anchor::kTopLeft, size);
    }
    /// As much of a corner radius as it has room for.
    float FittedRadius(float radius) const { return glm::min(radius, glm::min(Size().x, Size().y) / 2); }

    bool operator==(const Area&) const = default;
};

/// How far `point` is outside a rectangle with rounded corners; negative inside.
float DistanceOutside(const Area& area, float radius, Vec2 point);

/// Maps one plane onto another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// `inner` applies first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    /// A map that flattens the plane has none, and gives one that sends everything to zero.
    Affine Inverse() const;
    /// The upright rectangle around the mapped one.
    Area Around(const Area& area) const;
    /// The larger of its two stretches.
    float Magnification() const { return glm::max(glm::length(x), glm::length(y)); }
};

}  // namespace vandoria

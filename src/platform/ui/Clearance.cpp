#include "platform/ui/Clearance.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace vandoria {
namespace {

/// Where an edge of the moved area can stand: where it is, against the room's sides, or against an obstacle's side.
/// A clear place nearest to the wish always has each edge so placed.
std::vector<float> Stops(Axis axis, const Area& wished, std::span<const Area> obstacles, const Area& room) {
    const float size = wished.Size()[axis];
    std::vector<float> stops{wished.min[axis], room.min[axis], room.max[axis] - size};
    for (const Area& obstacle : obstacles) {
        stops.push_back(obstacle.max[axis]);
        stops.push_back(obstacle.min[axis] - size);
    }
    std::ranges::sort(stops);
    stops.erase(std::ranges::unique(stops).begin(), stops.end());
    return stops;
}

bool Contains(const Area& room, const Area& area) {
    constexpr float kTolerance = 0.01f;
    return area.min.x >= room.min.x - kTolerance && area.min.y >= room.min.y - kTolerance &&
           area.max.x <= room.max.x + kTolerance && area.max.y <= room.max.y + kTolerance;
}

/// The span of the points along `axis`.
std::pair<float, float> Shadow(std::span<const Vec2> points, Vec2 axis) {
    const auto [low, high] =
        std::ranges::minmax(points | std::views::transform([&](Vec2 p) { return glm::dot(p, axis); }));
    return {low, high};
}

}  // namespace

bool Overlaps(const Area& one, const Area& other) {
    return !one.Overlap(other).IsEmpty();
}

// Two convex shapes are apart when their shadows are apart along one of their sides' normals.
bool Overlaps(const std::array<Vec2, 4>& corners, const Area& area) {
    const std::array<Vec2, 4> box{area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)};
    const std::array<Vec2, 4> axes{Vec2(1, 0), Vec2(0, 1), corners[1] - corners[0], corners[2] - corners[1]};
    return std::ranges::all_of(axes, [&](Vec2 side) {
        const Vec2 axis(-side.y, side.x);
        const auto [low, high] = Shadow(corners, axis);
        const auto [boxLow, boxHigh] = Shadow(box, axis);
        return low < boxHigh && boxLow < high;
    });
}

std::optional<Vec2> ClearingMove(const Area& wished, std::span<const Area> obstacles, const Area& room) {
    const std::vector<float> columns = Stops(kHorizontal, wished, obstacles, room);
    const std::vector<float> rows = Stops(kVertical, wished, obstacles, room);
    std::optional<Vec2> best;
    for (const float x : columns) {
        for (const float y : rows) {
            const Vec2 move = Vec2(x, y) - wished.min;
            if (best && glm::length(move) >= glm::length(*best)) continue;
            const Area moved = wished.Moved(move);
            const auto blocks = [&](const Area& obstacle) { return Overlaps(moved, obstacle); };
            if (Contains(room, moved) && std::ranges::none_of(obstacles, blocks)) best = move;
        }
    }
    return best;
}

}  // namespace vandoria

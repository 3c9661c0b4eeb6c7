#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/ui/Geometry.h"

namespace vandoria {

/// The shortest move that takes `wished` inside `room` and off every one of `obstacles`, or none when nothing in the
/// room is clear.
std::optional<Vec2> ClearingMove(const Area& wished, std::span<const Area> obstacles, const Area& room);

/// Whether two areas share more than a line.
bool Overlaps(const Area& one, const Area& other);
/// The same for a turned rectangle, given by its corners in order around it.
bool Overlaps(const std::array<Vec2, 4>& corners, const Area& area);

}  // namespace vandoria

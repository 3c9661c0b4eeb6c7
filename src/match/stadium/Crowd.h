#pragma once

#include "platform/engine/graphics/QuadBatch.h"

namespace vandoria {

/// The fans of one stand. Its picture holds `kLooks` of them in a row, and below each the same fan cheering.
class Crowd : public QuadBatch {
public:
    static constexpr int kLooks = 16;

    struct Fan {
        Vec3 seat;
        Vec2 size;
        int look;
        /// From 0 to 1: the excitement that it takes to make this one jump.
        float temper;
    };

    std::vector<Fan> fans;
    /// At 0 they all sway, and at 1 they all jump.
    float excitement = 0;

private:
    void Update() override;
    Quad Pose(const Fan& fan) const;
};

}  // namespace vandoria

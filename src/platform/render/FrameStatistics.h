#pragma once

namespace vandoria::render {

/// What one frame asked of the graphics driver.
struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;

    void CountDraw(int triangleCount) {
        triangles += triangleCount;
        ++drawCalls;
    }
};

}  // namespace vandoria::render

#pragma once

#include <cstdint>
#include <vector>

namespace vandoria::render {

/// How much of each pixel something covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Of its top left corner from the pen, Y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> values;
};

}  // namespace vandoria::render

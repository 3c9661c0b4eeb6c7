#pragma once

#include <mutex>

#include "platform/engine/Texture.h"
#include "platform/rtc/link/Pipeline.h"

namespace vandoria::rtc {

enum class RowOrder { TopFirst, BottomFirst };

inline Sample PictureOf(const Texture& texture) {
    return {texture.pixels, texture.width, texture.height};
}

/// Hands pictures from one thread to others. Only the newest is kept.
class LatestFrame {
public:
    /// Takes RGBA, top row first, and ignores a picture whose bytes do not match its size.
    void Put(const Sample& picture);
    void Clear();

    /// Gives `texture` the frame's size, pixels and revision. False when it has them already, or there is no frame.
    bool CopyTo(Texture& texture, RowOrder order = RowOrder::TopFirst) const;

private:
    mutable std::mutex mutex;
    Texture frame;
};

}  // namespace vandoria::rtc

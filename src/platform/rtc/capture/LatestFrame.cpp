/*
 * Passes whole pictures between threads by copying them in and out under one mutex, so a reader
 * never gets half of one. Put stamps each picture with a fresh revision, and CopyTo compares it
 * with the texture's to tell whether there is anything new.
 */
#include "platform/rtc/capture/LatestFrame.h"

#include <algorithm>
#include <atomic>

namespace vandoria::rtc {
namespace {

constexpr size_t kBytesPerPixel = 4;

/// No two frames share a revision, so a texture can go from one source to another.
int NextRevision() {
    static std::atomic<int> last = 0;
    return ++last;
}

}  // namespace

void LatestFrame::Put(const Sample& picture) {
    if (picture.width <= 0 || picture.bytes.size() != kBytesPerPixel * picture.width * picture.height) return;
    const std::scoped_lock lock(mutex);
    frame.pixels.assign(picture.bytes.begin(), picture.bytes.end());
    frame.width = picture.width;
    frame.height = picture.height;
    frame.revision = NextRevision();
}

void LatestFrame::Clear() {
    const std::scoped_lock lock(mutex);
    // Empty pixels alone mark that there is no frame; textures filled earlier keep their picture.
    frame.pixels.clear();
}

bool LatestFrame::CopyTo(Texture& texture, RowOrder order) const {
    const std::scoped_lock lock(mutex);
    if (frame.pixels.empty() || texture.revision == frame.revision) return false;

    const size_t rowSize = kBytesPerPixel * frame.width;
    texture.pixels.resize(frame.pixels.size());
    for (int row = 0; row < frame.height; ++row) {
        // With a height of 3 and the bottom first, row 0 goes to 2 and row 2 to 0.
        const int target = order == RowOrder::TopFirst ? row : frame.height - 1 - row;
        std::copy_n(&frame.pixels[row * rowSize], rowSize, &texture.pixels[target * rowSize]);
    }
    texture.width = frame.width;
    texture.height = frame.height;
    texture.revision = frame.revision;
    return true;
}

}  // namespace vandoria::rtc

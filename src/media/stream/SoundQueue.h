#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace vandoria {

/// Interleaved stereo at 48 kHz on its way from one thread to another. Whoever touches `values` holds `mutex`; only the
/// stream's mixer holds two of them, this microphone's first.
struct SoundQueue {
    /// Made with its whole bound as capacity, so that a producer that keeps to it never allocates.
    explicit SoundQueue(size_t bound) { values.reserve(bound); }

    /// Empties a queue that has grown past `bound` before it appends, so it never holds more than that and one block.
    void AppendBounded(std::span<const float> block, size_t bound) {
        const std::scoped_lock lock(mutex);
        if (values.size() > bound) values.clear();
        values.insert(values.end(), block.begin(), block.end());
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        values.clear();
    }

    size_t Size() {
        const std::scoped_lock lock(mutex);
        return values.size();
    }

    std::mutex mutex;
    std::vector<float> values;
};

}  // namespace vandoria

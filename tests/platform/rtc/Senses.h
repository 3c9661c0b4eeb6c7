/*
 * Lets tests judge received media by rough likeness, since lossy codecs change exact values.
 * Pictures are probed at single pixels down their middle column, and sound is gathered in a short
 * sliding window that is tested for one frequency or for silence.
 */
#pragma once

#include <algorithm>
#include <complex>
#include <mutex>
#include <numbers>
#include <span>

#include "platform/engine/Texture.h"

namespace vandoria::rtc {

inline constexpr uint32_t kRed = 0xD02020;
inline constexpr uint32_t kGreen = 0x20C020;
inline constexpr uint32_t kBlue = 0x2020D0;
inline constexpr uint32_t kShirt = 0xF4F6FB;

/// Whether the pixel that far down the middle of the picture has about this colour.
inline bool Shows(const Texture& picture, float down, uint32_t colour) {
    // A channel may be off by up to 39 either way. Red, green and blue are taken by shifts of 16,
    // 8 and 0 bits; alpha is ignored.
    constexpr int kTolerance = 40;
    if (picture.pixels.empty()) return false;
    // `down` must stay below 1, or the row lies past the last one: 0.95 of 720 rows gives row 684.
    const uint8_t* pixel =
        &picture.pixels[4 * (static_cast<int>(down * picture.height) * picture.width + picture.width / 2)];
    return std::ranges::all_of(std::array{0, 1, 2}, [&](int channel) {
        return std::abs(pixel[channel] - static_cast<int>(colour >> (16 - 8 * channel) & 0xFF)) < kTolerance;
    });
}

inline bool ShowsUprightPortrait(const Texture& picture, uint32_t wall) {
    return Shows(picture, 0.04f, wall) && Shows(picture, 0.95f, kShirt);
}

/// Keeps the last twentieth of a second of 16-bit mono sound. Any thread may use it.
class Ear {
public:
    void Add(std::span<const int16_t> sound) {
        const std::scoped_lock lock(mutex);
        heard.insert(heard.end(), sound.begin(), sound.end());
        if (heard.size() > kWindow) heard.erase(heard.begin(), heard.end() - kWindow);
    }

    // Correlates the window with a single frequency, as one bin of a Fourier transform. A sine of
    // amplitude 0.5 sums to about 0.5 * 2400 / 2 = 600, and 2 * 600 / 2400 gives 0.5 back.
    // Dividing by the full window makes a part-filled one count for less, and an empty one yields
    // false.
    bool Hears(double hertz) const {
        const std::scoped_lock lock(mutex);
        std::complex<double> sum;
        for (size_t i = 0; i < heard.size(); ++i) {
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / 48000) * (heard[i] / 32768.0);
        }
        return 2 * std::abs(sum) / kWindow > 0.15;
    }

    bool HearsSilence() const {
        const std::scoped_lock lock(mutex);
        // A full window is required, so having received nothing doesn't pass for silence.
        return heard.size() == kWindow && std::ranges::all_of(heard, [](int value) { return std::abs(value) < 10; });
    }

    // 2400 samples are 50 ms at 48 kHz, which holds whole cycles of any multiple of 20 Hz, such as
    // 22 of a 440 Hz tone.
    static constexpr size_t kWindow = 2400;

private:
    mutable std::mutex mutex;
    std::vector<int16_t> heard;
};

}  // namespace vandoria::rtc

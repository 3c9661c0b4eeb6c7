#include "platform/render/Pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/base/Files.h"

namespace vandoria::render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kChannels = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Zero where the file ends too soon.
uint32_t BigEndian(std::string_view bytes, size_t offset, size_t count) {
    if (offset + count > bytes.size()) return 0;
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

uint32_t LongerSideOfPng(std::string_view bytes) {
    constexpr size_t kWidthOffset = 16;
    return std::max(BigEndian(bytes, kWidthOffset, 4), BigEndian(bytes, kWidthOffset + 4, 4));
}

uint32_t LongerSideOfJpeg(std::string_view bytes) {
    for (size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == 0xFF;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        // A marker without a length here would let the decoder find another frame header than we do.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) return 0;
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

Texture ToTexture(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    const auto* const pixels = static_cast<const uint8_t*>(rgba->pixels);
    return {.width = rgba->w, .height = rgba->h, .pixels = {pixels, pixels + rgba->w * rgba->h * kChannels}};
}

}  // namespace

TexturePtr DecodePicture(std::string_view bytes) {
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!isPng && !bytes.starts_with(kJpegSignature)) return nullptr;
    const uint32_t side = isPng ? LongerSideOfPng(bytes) : LongerSideOfJpeg(bytes);
    if (side == 0 || side > kMaxPictureSide) return nullptr;

    const Surface surface((isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(Open(bytes).get()), SDL_FreeSurface);
    return surface ? std::make_shared<Texture>(ToTexture(*surface)) : nullptr;
}

Texture RasteriseSvg(std::string_view svg, int width) {
    const Surface surface(IMG_LoadSizedSVG_RW(Open(svg).get(), std::clamp(width, 1, kMaxPictureSide), 0),
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("an SVG picture could not be drawn: ") + SDL_GetError());
    return ToTexture(*surface);
}

float RoundUpInSteps(float size, float stepsPerDoubling) {
    return std::exp2(std::ceil(std::log2(size) * stepsPerDoubling) / stepsPerDoubling);
}

void Premultiply(Texture& picture) {
    std::vector<uint8_t>& pixels = picture.pixels;
    pixels.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
}

std::string EncodePng(const Texture& picture) {
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * kChannels) {
        throw std::invalid_argument("only a picture made of pixels can be written as PNG");
    }
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()), picture.width, picture.height,
                                           32, picture.width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    constexpr size_t kRoomForHeaders = 4096;
    std::string file(picture.pixels.size() * 2 + kRoomForHeaders, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

void WritePng(const Texture& picture, const std::string& path) {
    WriteFileAtomically(path, EncodePng(picture));
}

}  // namespace vandoria::render

#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Pictures.h"

namespace vandoria::render {
namespace {

constexpr int kIdleFramesKept = 3600;
constexpr float kSmallestArt = 16;
constexpr float kArtSizesPerDoubling = 2;

/// Art comes in steps of size, so that a picture that grows or shrinks is not drawn anew every frame.
int ArtWidth(float shownWidth) {
    const float width = RoundUpInSteps(std::max(shownWidth, kSmallestArt), kArtSizesPerDoubling);
    return static_cast<int>(std::min<float>(std::ceil(width), kMaxPictureSide));
}

void Store(int width, int height, const uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void StorePremultiplied(Texture picture) {
    Premultiply(picture);
    Store(picture.width, picture.height, picture.pixels.data());
}

void Store(const Texture& picture, int artWidth) {
    switch (picture.kind) {
        case Texture::Kind::Pixels: return StorePremultiplied(picture);
        case Texture::Kind::Art: return StorePremultiplied(RasteriseSvg(picture.svg, artWidth));
        case Texture::Kind::RenderTarget: return Store(picture.width, picture.height, nullptr);
    }
}

void SetSampling(bool mipmapped, GLint wrap) {
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GLuint TextureCache::Get(const TexturePtr& picture, float shownWidth) {
    if (!picture) return Find(white, 0);
    return Find(picture, picture->kind == Texture::Kind::Art && shownWidth > 0 ? ArtWidth(shownWidth) : 0);
}

GLuint TextureCache::GetForWorld(const TexturePtr& picture) {
    return picture && picture->kind != Texture::Kind::RenderTarget ? Find(picture, kForWorld) : Get(picture);
}

GLuint TextureCache::Find(const TexturePtr& picture, int variant) {
    Copy& copy = copies[{picture.get(), variant}];
    copy.idleFrames = 0;
    if (!copy.source.expired() && copy.revision == picture->revision) return copy.texture;

    copy.source = picture;
    copy.revision = picture->revision;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    Store(*picture, variant > 0 ? variant : picture->width);
    // A picture that keeps changing, such as video or glyphs, is not worth its smaller versions.
    const bool isStill = picture->kind == Texture::Kind::Pixels && picture->revision == 0;
    SetSampling(variant == kForWorld || isStill, variant == kForWorld ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return copy.texture;
}

void TextureCache::EndFrame() {
    for (auto& [key, copy] : copies) ++copy.idleFrames;
    std::erase_if(copies, [](const auto& entry) {
        return entry.second.source.expired() || entry.second.idleFrames > kIdleFramesKept;
    });
}

}  // namespace vandoria::render

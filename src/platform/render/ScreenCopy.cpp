#include "platform/render/ScreenCopy.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace vandoria::render {
namespace {

constexpr float kOverlayScale = 3;
/// Between the overlay and the picture's edges, in the picture's pixels.
constexpr int kOverlayMargin = 16;

float Positive(float value) {
    return value > 0 ? value : 1;
}

}  // namespace

CopyArea FitCopy(const CopyMaterial& material, int width, int height) {
    const int shownWidth = static_cast<int>(static_cast<float>(width) / Positive(material.GetFloat("_UScale")));
    const int shownHeight = static_cast<int>(static_cast<float>(height) / Positive(material.GetFloat("_VScale")));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

void DrawOverlay(const CopyMaterial& material, Texture& picture) {
    const Texture* const overlay = material.overlay.get();
    if (!overlay || overlay->kind != Texture::Kind::Pixels || overlay->width <= 0 || overlay->height <= 0) return;
    if (overlay->pixels.size() < static_cast<size_t>(overlay->width) * static_cast<size_t>(overlay->height) * 4) return;
    const float scale = material.GetFloat("_VScaleOverlay");
    if (scale <= 0) return;
    const int height = std::min(picture.height, static_cast<int>(kOverlayScale * picture.height / scale));
    const int width = std::min(picture.width, height * overlay->width / overlay->height);
    const int left = std::min(kOverlayMargin, picture.width - width);
    const int top = std::max(0, picture.height - height - kOverlayMargin);
    for (int y = 0; y < height; ++y) {
        const int sourceY = y * overlay->height / height;
        for (int x = 0; x < width; ++x) {
            const int sourceX = x * overlay->width / width;
            const auto source =
                overlay->pixels.begin() + (static_cast<ptrdiff_t>(sourceY) * overlay->width + sourceX) * 4;
            const auto target =
                picture.pixels.begin() + (static_cast<ptrdiff_t>(top + y) * picture.width + left + x) * 4;
            std::copy_n(source, 3, target);
        }
    }
}

void ScreenCopy::Draw(const Frame& frame) {
    const RendererData* const data = FindService<RendererData>();
    ScreenCopyPass* const pass = data ? data->ScreenCopy() : nullptr;
    if (!pass || !pass->isActive || !pass->destination || frame.width <= 0 || frame.height <= 0) return;
    Texture& destination = *pass->destination;
    if (destination.width <= 0 || destination.height <= 0) return;
    Resize(destination.width, destination.height);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const CopyArea area = FitCopy(pass->material, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.width, frame.height, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    ReadInto(destination);
    DrawOverlay(pass->material, destination);
    ++destination.revision;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScreenCopy::Resize(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// Top row first, and opaque, as the stream sends it.
void ScreenCopy::ReadInto(Texture& destination) {
    const size_t rowSize = static_cast<size_t>(width) * 4;
    bottomUp.resize(rowSize * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    destination.kind = Texture::Kind::Pixels;
    destination.pixels.resize(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        const auto source = bottomUp.begin() + static_cast<ptrdiff_t>(rowSize) * (height - 1 - row);
        std::copy_n(source, rowSize, destination.pixels.begin() + static_cast<ptrdiff_t>(rowSize) * row);
    }
    for (size_t alpha = 3; alpha < destination.pixels.size(); alpha += 4) destination.pixels[alpha] = 255;
}

}  // namespace vandoria::render

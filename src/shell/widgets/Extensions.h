#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/Texture.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

class Image;
class Rect;

/// The screen's right and top borders count as outside it.
namespace RendererExtensions {

int CountCornersVisibleFrom(Rect& rect);
bool IsFullyVisibleFrom(Rect& rect);
bool IsVisibleFrom(Rect& rect);

}  // namespace RendererExtensions

namespace TextureExtensions {

/// Downloads a picture into the image, past the texture cache.
Task GetTextureFromWeb(Ref<Image> rawImage, std::string url, Callback<TexturePtr> callback, Callback<> error = {});

}  // namespace TextureExtensions
}  // namespace vandoria

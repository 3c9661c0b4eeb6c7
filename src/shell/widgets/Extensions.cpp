/*
 * Counts the corners of a rectangle that lie on the canvas screen, and fetches a picture from the
 * web in a task that waits for the response before it fills the image and reports.
 */
#include "shell/widgets/Extensions.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/online/http/HttpClient.h"
#include "platform/render/Pictures.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria {
namespace {

struct Download : Owner {
    void Finish(const online::HttpResponse& response) {
        texture = response.Succeeded() ? render::DecodePicture(response.body) : nullptr;
    }

    // No value means still waiting and a null one means failure; the two must stay apart for the
    // wait to end.
    std::optional<TexturePtr> texture;
};

}  // namespace

int RendererExtensions::CountCornersVisibleFrom(Rect& rect) {
    const Area screen{Vec2(0), Static<CanvasScreen>().size};
    return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), [&](Vec2 at) { return screen.Contains(at); }));
}

bool RendererExtensions::IsFullyVisibleFrom(Rect& rect) {
    return CountCornersVisibleFrom(rect) == 4;
}

bool RendererExtensions::IsVisibleFrom(Rect& rect) {
    return CountCornersVisibleFrom(rect) > 0;
}

Task TextureExtensions::GetTextureFromWeb(Ref<Image> rawImage, std::string url, Callback<TexturePtr> callback,
                                          Callback<> error) {
    Download download;
    Service<online::HttpClient>().Send({.url = std::move(url)}, {&download, &Download::Finish});
    co_await Until([&download] { return download.texture.has_value(); });

    if (!*download.texture) co_return error();
    // The image is optional: the callback gets the texture all the same.
    if (rawImage) rawImage->texture = *download.texture;
    callback(*download.texture);
}

}  // namespace vandoria

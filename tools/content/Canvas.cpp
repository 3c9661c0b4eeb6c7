#include "content/Canvas.h"

#include <filesystem>
#include <stdexcept>

#include <SDL_image.h>

namespace vandoria::content {
namespace {

// The rasteriser does not smooth the hard steps of a gradient, which is what a kit's pattern is made of.
constexpr int kOversampling = 2;
constexpr int kJpegQuality = 88;

std::shared_ptr<SDL_Surface> Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

std::shared_ptr<SDL_Surface> Blank(int width, int height) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

void Check(int status) {
    if (status < 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width(width), height(height), surface(Blank(width * kOversampling, height * kOversampling)) {}

Canvas& Canvas::Draw(const std::string& svg, Placement place) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const auto drawing = Own(IMG_LoadSizedSVG_RW(source.get(), place.width * kOversampling, 0));
    SDL_Rect corner{.x = place.x * kOversampling, .y = place.y * kOversampling};
    Check(SDL_BlitSurface(drawing.get(), nullptr, surface.get(), &corner));
    return *this;
}

Canvas& Canvas::Draw(const std::string& svg) {
    return Draw(svg, {.width = width});
}

void Canvas::Save(const std::string& path) const {
    const auto picture = Blank(width, height);
    Check(SDL_SoftStretchLinear(surface.get(), nullptr, picture.get(), nullptr));
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Check(path.ends_with(".jpg") ? IMG_SaveJPG(picture.get(), path.c_str(), kJpegQuality)
                                 : IMG_SavePNG(picture.get(), path.c_str()));
}

}  // namespace vandoria::content

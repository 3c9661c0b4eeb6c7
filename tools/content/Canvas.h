#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace vandoria::content {

/// Where a drawing goes, in pixels. Its height follows from its own proportions.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
};

/// A transparent picture on which SVG drawings are laid. Failures throw `std::runtime_error`.
class Canvas {
public:
    Canvas(int width, int height);

    Canvas& Draw(const std::string& svg, Placement place);
    /// Draws from the top left corner, across the whole width.
    Canvas& Draw(const std::string& svg);

    /// Writes a JPEG when the path ends in ".jpg" and a PNG otherwise, making the folders it needs.
    void Save(const std::string& path) const;

private:
    int width;
    int height;
    std::shared_ptr<SDL_Surface> surface;
};

}  // namespace vandoria::content

/*
 * Loads SVG pictures by name and keeps each for the life of the process, so callers asking for the
 * same name share one `Texture`.
 */
#include "platform/engine/Texture.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/base/Files.h"
#include "platform/engine/graphics/ParseArt.h"

namespace vandoria {

TexturePtr ParseArt(const std::string& svg) {
    const size_t viewBox = svg.find("viewBox=");
    float width = 0;
    float height = 0;
    // Skips the quote and the first two numbers: `viewBox="0 0 24 16"` gives width 24 and height
    // 16. Skipped fields do not count towards the 2.
    if (viewBox == std::string::npos || std::sscanf(&svg[viewBox], "viewBox=%*c%*f %*f %f %f", &width, &height) != 2) {
        return nullptr;
    }
    return std::make_shared<Texture>(Texture{
        .kind = Texture::Kind::Art, .width = static_cast<int>(width), .height = static_cast<int>(height), .svg = svg});
}

TexturePtr Art(const std::string& name) {
    static std::map<std::string, TexturePtr> loaded;
    // A failed load leaves an empty pointer here, so the next call tries the file again.
    TexturePtr& art = loaded[name];
    if (art) return art;
    const std::string path = AssetPath("art/" + name + ".svg");
    art = ParseArt(ReadFile(path).value_or(""));
    if (!art) throw std::runtime_error(path + " is missing, or is no SVG picture with a viewBox");
    return art;
}

}  // namespace vandoria

#include "platform/engine/Texture.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/base/Files.h"

namespace vandoria {
namespace {

TexturePtr ReadArt(const std::string& path) {
    const std::string svg = ReadFile(path).value_or("");
    const size_t viewBox = svg.find("viewBox=");
    float width = 0;
    float height = 0;
    if (viewBox == std::string::npos || std::sscanf(&svg[viewBox], "viewBox=%*c%*f %*f %f %f", &width, &height) != 2) {
        throw std::runtime_error(path + " is missing, or is no SVG picture with a viewBox");
    }
    return std::make_shared<Texture>(Texture{
        .kind = Texture::Kind::Art, .width = static_cast<int>(width), .height = static_cast<int>(height), .svg = svg});
}

}  // namespace

TexturePtr Art(const std::string& name) {
    static std::map<std::string, TexturePtr> loaded;
    TexturePtr& art = loaded[name];
    if (!art) art = ReadArt(AssetPath("art/" + name + ".svg"));
    return art;
}

}  // namespace vandoria

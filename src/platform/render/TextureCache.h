#pragma once

#include <map>

#include "platform/engine/Texture.h"
#include "platform/render/gl/GlObject.h"

namespace vandoria::render {

/// The driver's copies of pictures. In all of them alpha is premultiplied, and V is 0 along the top row.
class TextureCache {
public:
    /// The copy of `picture`, made or brought up to date if need be, which changes the bound texture; plain white for
    /// no picture. Art is drawn at least `shownWidth` pixels wide, or at its own width when that is 0.
    GLuint Get(const TexturePtr& picture, float shownWidth = 0);

    /// The same with smaller versions, for a picture seen at any distance; it repeats beyond its edges.
    GLuint GetForWorld(const TexturePtr& picture);

    /// Lets go of the pictures that are gone or have not been shown for a long while.
    void EndFrame();

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        GlTexture texture;
        int revision = 0;
        int idleFrames = 0;
    };

    /// A picture and the width that it is drawn at, where that is a choice.
    using Key = std::pair<const Texture*, int>;
    static constexpr int kForWorld = -1;

    GLuint Find(const TexturePtr& picture, int variant);

    const TexturePtr white =
        std::make_shared<Texture>(Texture{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
    std::map<Key, Copy> copies;
};

}  // namespace vandoria::render

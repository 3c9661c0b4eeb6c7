#pragma once

#include "platform/render/Frame.h"
#include "platform/render/widgets/Atlas.h"
#include "platform/render/widgets/Batch.h"

namespace vandoria::render {

/// Draws the canvases over whatever the frame holds.
class WidgetPass {
public:
    void Draw(const Frame& frame);

private:
    /// False when the atlas ran out of room on the way.
    bool Collect(const Arrangement& arrangement, TextureCache& textures);

    Atlas atlas;
    Batch batch;
};

}  // namespace vandoria::render

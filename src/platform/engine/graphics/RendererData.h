#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"

namespace vandoria {

/// The values that a copy reads, by name.
struct CopyMaterial {
    std::map<std::string, float> values;
    /// Drawn over the copy, in its bottom left corner; none draws nothing.
    TexturePtr overlay;

    void SetFloat(const std::string& name, float value) { values[name] = value; }
    /// 0 when it is not set.
    float GetFloat(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? 0.0f : found->second;
    }
};

/// Copies the window's final picture, widgets included, into `destination` after each frame, with its pixels read
/// back, top row first, and its revision raised. The picture is shrunk by "_UScale" across and "_VScale" down, so it
/// keeps its proportions between black bars. The overlay keeps its own proportions, and is 3 / "_VScaleOverlay" of the
/// copy's height tall.
struct ScreenCopyPass {
    bool isActive = false;
    TexturePtr destination;
    CopyMaterial material;
};

/// The renderer's settings, given to the engine as a service and read every frame.
struct RendererData {
    std::vector<std::shared_ptr<ScreenCopyPass>> rendererFeatures;
    /// Raised by whoever changes a pass.
    int revision = 0;

    void SetDirty() { ++revision; }
    /// The first screen-copy pass, or none.
    ScreenCopyPass* ScreenCopy() const { return rendererFeatures.empty() ? nullptr : rendererFeatures.front().get(); }
};

}  // namespace vandoria

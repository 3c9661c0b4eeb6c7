#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// The top of a tree of widgets. It covers the screen, scaled so that the design area just fits: a wider or taller
/// screen has more units. A canvas inside another keeps its place there, but has its own order and escapes masks.
class Canvas final : public Widget {
public:
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// A higher one is drawn later and touched first. Among equals, that is the one enabled last,
    /// or the inner one.
    int sortOrder;

    /// The live ones, in the order in which they were enabled.
    static const std::vector<Ref<Canvas>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The picture that canvases cover; there is one, `Static<CanvasScreen>()`.
struct CanvasScreen {
    /// In pixels.
    Vec2 size = kDesignSize;

    float PixelsPerUnit() const { return glm::min(size.x / kDesignSize.x, size.y / kDesignSize.y); }
};

}  // namespace vandoria

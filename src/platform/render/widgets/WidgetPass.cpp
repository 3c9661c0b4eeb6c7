/*
 * Gathers the graphics of all placements into one batch and then draws it in a single go. Collect
 * walks the arrangement, aims the brush at each placement that may show, and lets Painter pick the
 * right Paint for each graphic. The atlas outlives the frame, while the batch is filled afresh by
 * every attempt.
 */
#include "platform/render/widgets/WidgetPass.h"

#include "platform/engine/Engine.h"
#include "platform/render/widgets/Fonts.h"
#include "platform/render/widgets/Painting.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria::render {
namespace {

constexpr float kInvisible = 1.0f / 512;
/// How far shadows and outlines are taken to reach beyond a rectangle, in units.
constexpr float kOverhang = 96;

class Painter final : public GraphicVisitor {
public:
    explicit Painter(const Brush& brush) : brush(brush) {}

    void Visit(const Image& image) override { Paint(brush, image); }
    void Visit(const Shape& shape) override { Paint(brush, shape); }
    void Visit(const Text& text) override { Paint(brush, text); }

private:
    // A reference, so that each visit sees where Collect has aimed the brush since.
    const Brush& brush;
};

bool MayShow(const Placement& placement) {
    // The rectangle is widened before it is mapped to the screen, so the overhang turns and scales
    // with it.
    const Area reach = placement.toScreen.Around(Area{Vec2(0), placement.Size()}.Inset(-kOverhang));
    return placement.alpha > kInvisible && !reach.Overlap(placement.clip.area).IsEmpty();
}

}  // namespace

void WidgetPass::Draw(const Frame& frame) {
    if (frame.width <= 0 || frame.height <= 0 || Canvas::All().empty()) return;
    const Vec2 size(frame.width, frame.height);
    // Has to come before Collect, which reads the pixels per unit from the screen.
    Static<CanvasScreen>().size = size;
    Fonts::Install();

    const Arrangement arrangement;
    if (!Collect(arrangement, frame.textures)) {
        // Most of a full atlas is left over from earlier screens. If not, this screen needs a larger one.
        atlas.Clear();
        while (!Collect(arrangement, frame.textures) && atlas.Grow()) continue;
    }
    batch.Draw(size, frame.statistics);
}

bool WidgetPass::Collect(const Arrangement& arrangement, TextureCache& textures) {
    const float restingScale = Static<CanvasScreen>().PixelsPerUnit();
    Brush brush{batch, atlas, textures};
    Painter painter(brush);
    // Drops what a failed attempt left behind, or it would be drawn twice.
    batch.Clear();
    for (const Placement& placement : arrangement.Placements()) {
        if (!MayShow(placement)) continue;
        batch.SetClip(placement.clip);
        brush.Aim(placement, restingScale);
        brush.tint.a = placement.alpha;
        for (const Graphic* const graphic : placement.rect->Beside().graphics) {
            if (!graphic->IsEnabled() || graphic->ShownColour().a <= kInvisible) continue;
            Guard(graphic->Name(), [&] { graphic->Accept(painter); });
        }
    }
    return !atlas.Overflowed();
}

}  // namespace vandoria::render

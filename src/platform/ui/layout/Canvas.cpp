/*
 * Keeps one shared list of enabled canvases: enabling appends and disabling erases, so a canvas
 * that is enabled again moves to the end.
 */
#include "platform/ui/layout/Canvas.h"

#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

struct LiveCanvases : std::vector<Ref<Canvas>> {};

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() {
    return Static<LiveCanvases>();
}

void Canvas::OnEnable() {
    Static<LiveCanvases>().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Static<LiveCanvases>(), Ref(this));
}

}  // namespace vandoria

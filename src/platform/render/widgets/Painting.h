#pragma once

#include "platform/render/widgets/Brush.h"
#include "platform/ui/graphics/Graphic.h"

// The brush comes with its tint holding only the alpha that the graphic inherits.
namespace vandoria::render {

void Paint(Brush brush, const Image& image);
void Paint(Brush brush, const Shape& shape);
void Paint(Brush brush, const Text& text);

}  // namespace vandoria::render

#pragma once

#include "platform/engine/effects/Ribbon.h"

namespace vandoria {

class LineRenderer : public Ribbon {
public:
    void Paint(Painter& painter) const override;

    /// In world space. Fewer than two show nothing.
    std::vector<Vec3> points;
};

}  // namespace vandoria

#pragma once

#include <deque>

#include "platform/engine/effects/Ribbon.h"

namespace vandoria {

/// Follows where its object has lately been; its start is the newest end. Disabling it wipes it.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer() { endWidth = 0; }

    void Clear() { marks.clear(); }
    void Paint(Painter& painter) const override;

    /// What is there already fades away when this is switched off.
    bool emitting = true;
    float seconds = 0.3f;
    /// A longer step in one frame is a jump, which leaves no trail.
    float longestStep = 3;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    /// The newest first.
    std::deque<Mark> marks;
};

}  // namespace vandoria

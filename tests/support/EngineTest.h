#pragma once

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// A test with an engine of its own, stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrameTime);
    }

    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds / kFrameTime + 0.5f)); }

    Engine engine{WallClock::System(), 1};
};

}  // namespace vandoria

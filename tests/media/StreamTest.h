#pragma once

#include "media/MediaTest.h"
#include "media/stream/SoraStream.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/ui/UiSystem.h"

namespace vandoria {

/// The renderer's settings outlive the scenes, as in the game.
struct RendererParts {
    RendererData rendererData{.rendererFeatures = {std::make_shared<ScreenCopyPass>()}};
};

/// The media manager with its chat and its stream, on a screen of 1920 by 1080.
class StreamTest : protected RendererParts, public MediaTest {
protected:
    StreamTest() {
        SoraStream& made = CreateObject("SoraStream").Add<SoraStream>();
        made.Object().tag = "SORA_STREAM";
        made.rendererData = &rendererData;
        made.signalingUrl = "http://127.0.0.1:9/signalling/stream";
        manager->soraStream = made;
        stream = made;
        ui.SetScreenSize({1920, 1080});
        RunFrames(1);
    }

    ScreenCopyPass& Pass() { return *rendererData.rendererFeatures.front(); }

    UiSystem ui;
    Ref<SoraStream> stream;
};

}  // namespace vandoria

#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Image;

namespace rtc {
class CameraFeed;
}

/// Runs the front camera as a 320x240 preview at 30 frames a second, and shows it in `preview`.
class CameraPreviewManager : public Component {
public:
    /// Set on the object.
    Ref<Image> preview;

    bool isRunning() const;
    /// Restarts the preview.
    void StartCameraPreview();
    void StopCameraPreview();
    /// Ends with nothing shown when there is no front camera, or when a stop or another start overtakes it.
    Task StartCameraPreviewAsync();

protected:
    void Update() override;

private:
    std::shared_ptr<rtc::CameraFeed> device;
    /// Counts the starts and stops, so that an overtaken start knows it.
    int generation = 0;
};

}  // namespace vandoria

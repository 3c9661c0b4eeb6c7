#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Image;

namespace rtc {
class CameraFeed;
}

/// Runs the front camera as a 320x240 preview at 30 frames a second, and shows it in `preview`. The camera opens only
/// with the player's leave, which is asked for the first time.
class CameraPreviewManager : public Component {
public:
    /// Set on the object.
    Ref<Image> preview;
    /// Set on the object: what shows in place of the preview when the player has refused the camera.
    Ref<SceneObject> refusal;

    bool isRunning() const;
    /// Whether the last start found the camera refused. Allowed later, it starts again.
    bool isRefused() const { return refused; }
    /// Restarts the preview.
    void StartCameraPreview();
    void StopCameraPreview();
    /// Ends with nothing shown when there is no front camera, when the player refuses it, or when a stop or another
    /// start overtakes it.
    Task StartCameraPreviewAsync();

protected:
    void Update() override;

private:
    void ShowRefusal(bool shown);

    std::shared_ptr<rtc::CameraFeed> device;
    bool refused = false;
    /// Counts the starts and stops, so that an overtaken start knows it.
    int generation = 0;
};

}  // namespace vandoria

#pragma once

#include "platform/engine/scene/Component.h"

namespace vandoria {

class CameraPreviewManager;
class Image;

/// Shows the streamer camera's preview in an image of its own, for a screen that shows the camera elsewhere. Without a
/// `CameraPreviewManager` in the loaded scenes it shows nothing.
class CameraLocalStream : public Component {
public:
    /// Found when enabled: the first active one.
    Ref<CameraPreviewManager> previewManager;
    /// The image on this object, taken when enabled.
    Ref<Image> image;
    /// Set on the object: asks the coordinator to start the streamer camera when enabled.
    bool shouldStartOnEnable = false;
    /// Set on the object: shown while the player refuses the camera.
    Ref<SceneObject> refusal;

protected:
    void OnEnable() override;
    void Update() override;
    /// Stops the camera that it started, unless a stream has come to use it.
    void OnDisable() override;

private:
    void ShowPreview();

    bool startedCamera = false;
};

}  // namespace vandoria

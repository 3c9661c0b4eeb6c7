#pragma once

#include "platform/ui/Widget.h"

// Widgets that bring a video or the 3D world onto a canvas.
namespace vandoria {

class Camera;
class VideoPlayer;

/// Shows the video of its object in the image of its object.
class RawVideo : public Widget {
    void Update() override;
};

/// Shows a camera's render target in the image of its object.
class FetchrenderToTexture : public Widget {
public:
    Ref<Camera> cam;

private:
    void Update() override;
};

/// Keeps a video's unit surface turned to the viewer, and as large as its rectangle.
class VideoFitterUI : public Widget {
    void OnEnable() override { fitting = Run(KeepFitting()); }
    void OnDisable() override { fitting.Stop(); }
    Task KeepFitting();

    TaskHandle fitting;
};

/// Keeps its rectangle over an object of the world.
class TrackObjectUI : public Widget {
public:
    Ref<SceneObject> target;
    Ref<Camera> cam;

private:
    void LateUpdate() override;
};

}  // namespace vandoria

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/filters/FaceMaterial.h"
#include "platform/base/Event.h"
#include "platform/engine/Texture.h"
#include "platform/engine/scene/Template.h"
#include "platform/rtc/capture/FaceTracker.h"
#include "platform/ui/Geometry.h"

namespace vandoria {

class Image;

/// The renderer of a tracked face: an image laid over the face, which shows nothing until it has a material.
class FaceMeshRenderer : public Component {
public:
    /// Set on the object.
    Ref<Image> image;

    const std::optional<FaceMaterial>& material() const { return current; }
    void SetMaterial(const FaceMaterial& material);

private:
    std::optional<FaceMaterial> current;
};

/// A face that the manager follows. Its object covers the face's box, within the manager's rectangle.
class ARFace : public Component {
public:
    /// The tracker's id, which stays for as long as the face is followed.
    int trackableId = 0;

    /// None for a face that is drawn with nothing.
    FaceMeshRenderer* meshRenderer() const;
};

/// The AR face-tracking layer: it follows the faces in the first camera's picture and keeps an `ARFace` for each over
/// its own rectangle, which should cover the camera's preview. It tracks only while it is live, and only once the
/// player has let it use the camera.
class ARFaceManager : public Component {
public:
    /// The recipe of a face's object; without one a face has a renderer and nothing else.
    Template<ARFace> facePrefab;
    /// Set on the object: whether it asks the camera for faces, rather than being told them through `Track`.
    bool usesCamera = true;

    /// The faces that it tracks now, oldest first.
    std::vector<Ref<ARFace>> trackables() const;
    /// Takes the faces that are seen now: it adds, moves and removes faces' objects to match.
    void Track(const std::vector<rtc::Face>& seen);

    /// Raised with each face that has just been added.
    Event<ARFace&> faceAdded;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    ARFace& Add(int id);

    TaskHandle asking;
    std::unique_ptr<rtc::FaceTracker> tracker;
    std::map<int, Ref<ARFace>> faces;
};

}  // namespace vandoria

#pragma once

#include <vector>

#include "media/filters/ARFaceManager.h"

namespace vandoria {

/// Lays a list of materials over the tracked faces in turn, one more with each press of its control.
class FaceSwapper : public Component {
public:
    /// On the same object, taken on the first frame.
    Ref<ARFaceManager> faceManager;
    /// Set on the object.
    std::vector<FaceMaterial> faceMaterials;
    int faceMaterialIndex = 0;

    /// Bound to a control: every tracked face with a renderer gets the next material.
    void SwitchFaceMaterial();
    /// Puts the item on every face at once; the control then takes it off and puts it on again.
    void Wear(const FaceMaterial& item);

protected:
    void OnFirstFrame() override;

private:
    void Dress(ARFace& face);

    /// The material that was laid last, for faces that are found later; none before the first press.
    int lastApplied = -1;
};

}  // namespace vandoria

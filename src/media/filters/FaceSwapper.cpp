/*
 * Lays one material of a list on the tracked faces and remembers which, so that faces added later
 * get the same through the manager's `faceAdded`.
 */
#include "media/filters/FaceSwapper.h"

namespace vandoria {

void FaceSwapper::OnFirstFrame() {
    faceManager = Object().Get<ARFaceManager>();
    if (faceManager) faceManager->faceAdded.Add(this, &FaceSwapper::Dress);
}

void FaceSwapper::SwitchFaceMaterial() {
    if (faceMaterials.empty()) return;
    if (faceMaterialIndex < 0 || faceMaterialIndex >= static_cast<int>(faceMaterials.size())) faceMaterialIndex = 0;
    if (faceManager) {
        for (const Ref<ARFace>& face : faceManager->trackables()) {
            if (FaceMeshRenderer* const renderer = face->meshRenderer()) {
                renderer->SetMaterial(faceMaterials[faceMaterialIndex]);
            }
        }
    }
    lastApplied = faceMaterialIndex;
    // Points at the material for the next call and wraps: of 2, index 1 leads to (1 + 1) % 2 = 0.
    faceMaterialIndex = (faceMaterialIndex + 1) % static_cast<int>(faceMaterials.size());
}

void FaceSwapper::Wear(const FaceMaterial& item) {
    // The clear colour and missing picture make this the step that takes the item off.
    const FaceMaterial bare{.name = "None", .colour = kClear};
    faceMaterials = {item, bare};
    faceMaterialIndex = 0;
    SwitchFaceMaterial();
}

// A face that comes into view wears what the others wear.
void FaceSwapper::Dress(ARFace& face) {
    if (lastApplied < 0 || lastApplied >= static_cast<int>(faceMaterials.size())) return;
    if (FaceMeshRenderer* const renderer = face.meshRenderer()) renderer->SetMaterial(faceMaterials[lastApplied]);
}

}  // namespace vandoria

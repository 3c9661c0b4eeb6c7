/*
 * Borrows the preview texture of the first enabled CameraPreviewManager and shows it in this
 * object's image. The manager is looked up once per enabling; without it or its preview image, the
 * camera is not started either.
 */
#include "media/camera/CameraLocalStream.h"

#include "media/camera/CameraPreviewManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {
namespace {

Ref<CameraPreviewManager> FirstActiveManager() {
    for (const Ref<CameraPreviewManager>& manager : FindAllByType<CameraPreviewManager>()) {
        if (manager->IsEnabled()) return manager;
    }
    return {};
}

}  // namespace

void CameraLocalStream::OnEnable() {
    image = Object().Get<Image>();
    previewManager = FirstActiveManager();
    if (!previewManager || !previewManager->preview) return;
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists(); media && shouldStartOnEnable) {
        media->ShowStreamerCam(true, false);
        startedCamera = true;
    }
    ShowPreview();
}

void CameraLocalStream::Update() {
    ShowPreview();
}

void CameraLocalStream::OnDisable() {
    // Only a camera started here is stopped, and the exchange clears the flag for the next
    // enabling.
    if (!std::exchange(startedCamera, false)) return;
    const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
    // The chat's own picture comes through a share of its own, so only a stream needs the preview to go on.
    if (media && !media->isStreaming) media->ShowStreamerCam(false, true);
}

void CameraLocalStream::ShowPreview() {
    if (!previewManager || !previewManager->preview) return;
    // Copied every frame, as a restarted preview brings a new texture.
    if (image) image->texture = previewManager->preview->texture;
    if (refusal) refusal->SetActive(previewManager->isRefused());
}

}  // namespace vandoria

/*
 * Opens the camera in a coroutine, then redraws its picture into the preview's texture each frame.
 * Starts and stops raise a shared counter, and a start that finds it changed after a wait gives
 * up, so the newest call wins.
 */
#include "media/camera/CameraPreviewManager.h"

#include "platform/engine/Engine.h"
#include "platform/rtc/capture/AwaitLeave.h"
#include "platform/rtc/capture/CameraFeed.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

}  // namespace

bool CameraPreviewManager::isRunning() const {
    return device != nullptr;
}

void CameraPreviewManager::StartCameraPreview() {
    if (isRunning()) StopCameraPreview();
    Run(StartCameraPreviewAsync());
}

void CameraPreviewManager::StopCameraPreview() {
    // Raised even when nothing runs, so that a start still waiting for leave or for a first
    // picture ends too.
    ++generation;
    ShowRefusal(false);
    if (!isRunning()) return;
    device.reset();
    if (preview) preview->Object().SetActive(false);
}

Task CameraPreviewManager::StartCameraPreviewAsync() {
    const int start = ++generation;
    rtc::MediaSystem* const system = FindService<rtc::MediaSystem>();
    if (!system) co_return;
    co_await rtc::AwaitLeave(*system, rtc::Medium::Camera);
    if (start != generation) co_return;
    ShowRefusal(!system->Allows(rtc::Medium::Camera));
    if (refused) co_return;
    auto camera = system->ShareCamera(system->Cameras().front().name, kWidth, kHeight);
    auto texture = std::make_shared<Texture>();
    // Waits for the first picture, so that no blank preview shows; `device`, and with it
    // isRunning, is set only afterwards.
    co_await Until([&] { return start != generation || camera->Draw(*texture); });
    if (start != generation) co_return;
    device = std::move(camera);
    if (!preview) co_return;
    preview->texture = std::move(texture);
    preview->Object().SetActive(true);
}

void CameraPreviewManager::ShowRefusal(bool shown) {
    refused = shown;
    if (refusal) refusal->SetActive(shown);
}

void CameraPreviewManager::Update() {
    if (device && preview && preview->texture) device->Draw(*preview->texture);
    // Allowed on the settings page, the camera comes on where it was refused.
    const rtc::MediaSystem* const system = FindService<rtc::MediaSystem>();
    if (!refused || !system || !system->Allows(rtc::Medium::Camera)) return;
    // Cleared before starting, or the next frame could come here again and overtake the start just
    // made.
    ShowRefusal(false);
    StartCameraPreview();
}

}  // namespace vandoria

#pragma once

#include "platform/device/phone/PhoneScreen.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Draws the phone's own dialogs over the game. They are pale and plain, so that nobody takes them for the game's.
class PhoneSheets : public Component, public device::PhoneScreen {
public:
    /// Adds the canvas, which outlives scene loads, and makes it the phone's screen.
    static void AddTo(SceneObject& scene);

    void AskPermission(device::Permission permission, Callback<bool> allowed) override;
    void ShowSettings(Callback<> closed) override;
    void PickPicture(const std::vector<std::string>& files, Callback<const device::ImageData&> picked) override;
    void TakePhoto(Callback<const device::ImageData&> taken) override;
    void ShowMessage(const std::vector<std::string>& recipients, const std::string& text,
                     Callback<device::ComposerResult> closed) override;
    void ShowNotification(const device::Notification& notification) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task ShowInTurn(device::Notification notification);

    Ref<SceneObject> banner;
};

}  // namespace vandoria

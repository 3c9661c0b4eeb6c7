#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace vandoria {

/// The runtime permissions for the two devices of a video chat.
class IDevicePermissions {
public:
    /// Gets the permission's name.
    using Answer = Callback<const std::string&>;

    virtual ~IDevicePermissions() = default;

    virtual bool HasMicrophonePermission() const = 0;
    virtual bool HasCameraPermissions() const = 0;
    virtual void RequestMicrophonePermission(Answer onPermissionGranted, Answer onFailed) = 0;
    virtual void RequestCameraPermissions(Answer onPermissionGranted, Answer onFailed) = 0;

    bool HasBoth() const { return HasMicrophonePermission() && HasCameraPermissions(); }
};

/// Asks the phone.
class AndroidDevicePermissions : public IDevicePermissions {
public:
    bool HasMicrophonePermission() const override;
    bool HasCameraPermissions() const override;
    void RequestMicrophonePermission(Answer onPermissionGranted, Answer onFailed) override;
    void RequestCameraPermissions(Answer onPermissionGranted, Answer onFailed) override;
};

namespace DevicePermissions {

IDevicePermissions& Instance();

/// Queues the pop-up that follows a refusal, whose first choice opens the app's settings. It takes terms.
void OfferSettings(const std::string& titleTerm, const std::string& descriptionTerm);

}  // namespace DevicePermissions
}  // namespace vandoria

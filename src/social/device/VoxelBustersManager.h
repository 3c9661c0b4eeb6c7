#pragma once

#include "platform/device/phone/PhoneRecords.h"
#include "platform/engine/Texture.h"

namespace vandoria {

struct Contact;

/// The phone's services, with plain callbacks for success and failure. Any callback may be empty; each runs at most
/// once, in a later frame.
class VoxelBustersManager : public Owner {
public:
    using AddressBook = std::vector<device::AddressBookEntry>;
    using OnTexture = Callback<TexturePtr>;

    static VoxelBustersManager& Instance();

    bool GalleryReadAuthorized() const;
    bool GalleryReadAndWriteAuthorized() const { return GalleryReadAuthorized(); }
    bool AddressBookAuthorized() const;
    bool NotificationsAreActive() const;

    /// Asks for access first, unless it is given or `isRetry` is set.
    void GetAddressBook(Callback<const AddressBook&> callback, bool isRetry = false, Callback<> onDeclined = {},
                        Callback<> onError = {});
    void SendTextMessage(const Contact& contact, const std::string& body, bool useEmail = false);
    void OpenShareSheet(const std::string& body);

    void RequestMediaReadAndWriteAccess(Callback<> onAuthorized, Callback<> onUnauthorized = {});
    void RequestCameraAccess(Callback<> onAuthorized, Callback<> onUnauthorized = {});
    void CaptureImageFromCameraAndSave(OnTexture onImageCaptured, Callback<> onFailed, bool saveImage);
    void SelectImageFromGallery(OnTexture onSuccess, Callback<> onError = {});

    void RequestNotificationServices(Callback<> onPermissionGranted, Callback<> onPermissionRejected);
    void CheckNotificationSettings(Callback<> onSettingsUnauthorized);

    /// Those of the last read that succeeded.
    const AddressBook& _cachedContacts() const { return cachedContacts; }

private:
    void ReadContacts(Callback<const AddressBook&> callback, Callback<> onError);
    void SaveToGallery(const Texture& picture);

    AddressBook cachedContacts;
};

}  // namespace vandoria

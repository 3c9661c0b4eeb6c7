/*
 * Puts the phone service behind methods that take one callback for success and another for
 * failure. The callbacks are copied into the lambda given to the phone, since its answer comes
 * after the method has returned, and the lambda picks the one to run. Contacts take up to two
 * steps, a request for access and then ReadContacts, which also fills the cache. Captured and
 * selected pictures pass through ToTexture. The outcomes of a text message and of a save to the
 * gallery are only logged.
 */
#include "social/device/VoxelBustersManager.h"

#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "platform/render/Pictures.h"
#include "social/contacts/Contact.h"

namespace vandoria {

using namespace device;

namespace {

using Access = Outcome<AccessStatus>;

// An error outranks the value: a status that comes with an error does not count as granted.
bool IsGranted(const Access& access) {
    return !access.error && access.value == AccessStatus::Authorized;
}

// Folds a failed request and an undecodable picture into one kind of failure, so callers need to
// test only the error. Without an error, the value holds a texture.
Outcome<TexturePtr> ToTexture(const Outcome<ImageData>& image) {
    if (image.error) return {.error = image.error};
    if (TexturePtr texture = render::DecodePicture(image.value)) return {std::move(texture)};
    return {.error = "The picture cannot be read"};
}

}  // namespace

VoxelBustersManager& VoxelBustersManager::Instance() {
    return Static<VoxelBustersManager>();
}

bool VoxelBustersManager::GalleryReadAuthorized() const {
    return Service<Phone>().Allows(Permission::Gallery);
}

bool VoxelBustersManager::AddressBookAuthorized() const {
    return Service<Phone>().Allows(Permission::Contacts);
}

bool VoxelBustersManager::NotificationsAreActive() const {
    return Service<Phone>().Allows(Permission::Notifications);
}

void VoxelBustersManager::GetAddressBook(Callback<const AddressBook&> callback, bool isRetry, Callback<> onDeclined,
                                         Callback<> onError) {
    Phone& phone = Service<Phone>();
    // This answer is neither awaited nor looked at; the contacts go their own way whatever the
    // player says about the gallery.
    if (!GalleryReadAuthorized()) phone.RequestAccess(Permission::Gallery, {});
    // With isRetry the read is tried even if the phone does not report the access yet, which keeps
    // a granted request from leading to a second one.
    if (AddressBookAuthorized() || isRetry) return ReadContacts(callback, onError);

    Log::Info("AddressBook Get Contact Access: {}", NameOf(phone.Status(Permission::Contacts)));
    const auto answered = [=, this](const Access& access) {
        if (IsGranted(access)) return GetAddressBook(callback, true);
        // An answer that has no error but falls short of Authorized is a refusal. onError is for a
        // request that failed.
        if (!access.error) return onDeclined();
        onError();
        Log::Error("Error trying to get access to contacts: \n {}", *access.error);
    };
    phone.RequestAccess(Permission::Contacts, {this, answered});
}

void VoxelBustersManager::ReadContacts(Callback<const AddressBook&> callback, Callback<> onError) {
    const auto read = [=, this](const Outcome<AddressBook>& book) {
        // The cache is assigned first, and the callback receives a reference to the cache itself,
        // whose contents the next successful read replaces. A failed read leaves the earlier
        // contacts in place.
        if (!book.error) return callback(cachedContacts = book.value);
        onError();
        Log::Error("Request to read contacts failed with error:\n {}", *book.error);
    };
    Service<Phone>().ReadContacts({this, read});
}

void VoxelBustersManager::SendTextMessage(const Contact& contact, const std::string& body, bool useEmail) {
    std::vector<std::string> recipients = {contact.phone};
    // The e-mail address is added to the number, not used in its place, and an empty one is left
    // out.
    if (useEmail && !contact.email.empty()) recipients.push_back(contact.email);
    const auto closed = [](ComposerResult result) {
        Log::Info("Message composer was closed. Result code: {}", NameOf(result));
    };
    Service<Phone>().ComposeMessage(std::move(recipients), body, {this, closed});
}

void VoxelBustersManager::OpenShareSheet(const std::string& body) {
    Service<Phone>().Share(body);
}

// Asks for the same permission that GalleryReadAuthorized checks, so reading and writing are
// granted or refused together.
void VoxelBustersManager::RequestMediaReadAndWriteAccess(Callback<> onAuthorized, Callback<> onUnauthorized) {
    const auto answered = [=](const Access& access) {
        if (access.error) Log::Error("Error while requesting access to media");
        IsGranted(access) ? onAuthorized() : onUnauthorized();
    };
    Service<Phone>().RequestAccess(Permission::Gallery, {this, answered});
}

void VoxelBustersManager::RequestCameraAccess(Callback<> onAuthorized, Callback<> onUnauthorized) {
    const auto answered = [=](const Access& access) {
        if (access.error) Log::Error("Error while requesting access to the camera: {}", *access.error);
        // A failed request ends in onUnauthorized as well; only the log tells it from a refusal.
        IsGranted(access) ? onAuthorized() : onUnauthorized();
    };
    Service<Phone>().RequestAccess(Permission::Camera, {this, answered});
}

void VoxelBustersManager::CaptureImageFromCameraAndSave(OnTexture onImageCaptured, Callback<> onFailed,
                                                        bool saveImage) {
    const auto captured = [=, this](const Outcome<ImageData>& image) {
        const Outcome<TexturePtr> photo = ToTexture(image);
        if (photo.error) {
            Log::Info("Capture image using camera failed with error. Error: {}", *photo.error);
            return onFailed();
        }
        Log::Info("Capture image using camera finished successfully.");
        // The caller gets the picture before the save begins, and hears nothing if the save fails.
        // The local photo still holds the texture when it is encoded below.
        onImageCaptured(photo.value);
        if (saveImage) SaveToGallery(*photo.value);
    };
    Service<Phone>().CaptureImage({this, captured});
}

// The picture is encoded before this method returns, so the reference need not outlive the call.
void VoxelBustersManager::SaveToGallery(const Texture& picture) {
    const auto saved = [](const Outcome<std::string>& file) {
        if (file.error)
            Log::Info("Save image to gallery failed with error. Error: {}", *file.error);
        else
            Log::Info("Save image to gallery finished successfully.");
    };
    Service<Phone>().SaveImage(render::EncodePng(picture), {this, saved});
}

void VoxelBustersManager::SelectImageFromGallery(OnTexture onSuccess, Callback<> onError) {
    const auto selected = [=](const Outcome<ImageData>& image) {
        const Outcome<TexturePtr> picture = ToTexture(image);
        if (!picture.error) return onSuccess(picture.value);
        Log::Info("Select image from gallery failed with error. Error: {}", *picture.error);
        onError();
    };
    Service<Phone>().SelectImage({this, selected});
}

void VoxelBustersManager::RequestNotificationServices(Callback<> onPermissionGranted, Callback<> onPermissionRejected) {
    const auto answered = [=](const Outcome<NotificationStatus>& status) {
        // The whole && is the condition, so an error, or a status other than Authorized, counts as
        // a rejection. IsGranted does not fit here because notifications have a status type of
        // their own.
        !status.error&& status.value == NotificationStatus::Authorized ? onPermissionGranted() : onPermissionRejected();
    };
    constexpr NotificationOptions kAsked{NotificationOptions::Badge | NotificationOptions::Sound |
                                         NotificationOptions::Alert};
    Service<Phone>().RequestNotifications(kAsked, {this, answered});
}

void VoxelBustersManager::CheckNotificationSettings(Callback<> onSettingsUnauthorized) {
    // The check itself is immediate. Later puts the callback off, so that it does not run inside
    // the caller's own call.
    if (!NotificationsAreActive()) Service<Phone>().Later(onSettingsUnauthorized);
}

}  // namespace vandoria

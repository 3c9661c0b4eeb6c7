#pragma once

#include <deque>

#include "platform/base/Event.h"
#include "platform/device/phone/PhoneScreen.h"

namespace vandoria::device {

/// A phone's own services, on a desktop. They live in the profile: the answers to the permission dialogs in
/// "permissions.json", the gallery in the folder "gallery", and the address book in "contacts.vcf".
///
/// Every callback runs at most once, and never before the next `Poll`.
class Phone : public Owner {
public:
    /// `pushToken` is what the push service knows this device by.
    Phone(std::string profile, std::string pushToken);

    /// Delivers answers and opens the next sheet. Call it once a frame.
    void Poll();

    AccessStatus Status(Permission permission) const;
    bool Allows(Permission permission) const { return Status(permission) == AccessStatus::Authorized; }
    /// Asks the player only if he has never answered; after that only the settings page changes the status.
    void RequestAccess(Permission permission, Answer<AccessStatus> answer);
    /// For the settings page. Throws when it cannot be stored.
    void SetAllowed(Permission permission, bool allowed);
    void OpenSettings();

    void CaptureImage(Answer<ImageData> answer);
    void SelectImage(Answer<ImageData> answer);
    /// Answers with the path of the new file.
    void SaveImage(const ImageData& png, Answer<std::string> answer);
    std::string GalleryFolder() const { return profile + "/gallery"; }

    void ReadContacts(Answer<std::vector<AddressBookEntry>> answer);
    void LoadPhoto(const AddressBookEntry& contact, Answer<ImageData> answer);

    void ComposeMessage(std::vector<std::string> recipients, std::string body, Callback<ComposerResult> closed);
    void Share(std::string text, Callback<ComposerResult> closed = {});

    NotificationStatus NotificationSettings() const;
    /// Asks the player only if he has never answered. With `Provisional` among the options, a player who has never
    /// answered is not asked: notifications are allowed quietly, until he decides.
    void RequestNotifications(NotificationOptions options, Answer<NotificationStatus> answer);
    /// Answers with the device's token. It fails unless notifications are allowed, if only provisionally.
    void RegisterForPush(Answer<std::string> answer);
    bool IsRegisteredForPush() const { return registeredForPush && NotificationsAllowed(); }
    /// Shows what the push service brought, and raises `onNotification`.
    void Receive(const Notification& notification);

    /// Calls back in the next `Poll`.
    template <class... Args>
    void Later(const Callback<Args...>& callback, std::decay_t<Args>... args) {
        answers.emplace_back(callback.Life(), [=] { callback(args...); });
    }

    /// Sheets wait while there is none.
    PhoneScreen* screen = nullptr;
    const std::string pushToken;
    Event<const Notification&> onNotification;
    /// Raised when the player's answer for a permission changes, in a dialog or on the settings page.
    Event<Permission> onDecided;

private:
    /// Gives a sheet its callback, which lets the next one open.
    template <class... Args, class Handler>
    Callback<Args...> Closing(Handler handler);
    template <class T, class Work>
    void Attempt(Permission needed, const Answer<T>& answer, Work work);
    Callback<const ImageData&> ClosingWithImage(const Answer<ImageData>& answer);
    bool NotificationsAllowed() const;
    std::vector<std::string> GalleryFiles() const;

    std::string profile;
    /// By the permission's name.
    std::map<std::string, bool> decisions;
    std::vector<Callback<>> answers;
    std::deque<std::function<void()>> sheets;
    bool sheetIsOpen = false;
    bool registeredForPush = false;
};

}  // namespace vandoria::device

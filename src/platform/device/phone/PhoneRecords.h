#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"

namespace vandoria::device {

/// `Gallery` covers reading and writing alike.
enum class Permission { Camera, Microphone, Gallery, Contacts, Notifications };
inline constexpr std::array kPermissions = {Permission::Camera, Permission::Microphone, Permission::Gallery,
                                            Permission::Contacts, Permission::Notifications};

enum class AccessStatus { NotDetermined, Restricted, Denied, Authorized };
enum class NotificationStatus { NotDetermined, Denied, Authorized, Provisional };
enum class ComposerResult { Unknown, Cancelled, Sent, Failed };

/// What a notification permission asks for: a set of these bits.
struct NotificationOptions {
    enum Bit : unsigned {
        Badge = 1,
        Sound = 2,
        Alert = 4,
        CarDisplay = 8,
        CriticalAlert = 16,
        AppNotificationSettings = 32,
        /// Quiet delivery, granted without asking the player.
        Provisional = 64,
        Announcement = 128,
    };

    unsigned bits = 0;

    bool Has(Bit bit) const { return (bits & bit) != 0; }
};

const char* NameOf(Permission permission);
const char* NameOf(AccessStatus status);
const char* NameOf(ComposerResult result);

/// A value, or the reason why there is none.
template <class T>
struct Outcome {
    T value{};
    std::optional<std::string> error;
};

template <class T>
using Answer = Callback<const Outcome<T>&>;

/// The bytes of a PNG or JPEG file, as far as anybody has checked.
using ImageData = std::string;

struct AddressBookEntry {
    std::string firstName;
    std::string lastName;
    std::vector<std::string> phoneNumbers;
    std::vector<std::string> emailAddresses;
    ImageData photo;
};

struct Notification {
    std::string title;
    std::string subtitle;
    std::string body;
    std::optional<std::map<std::string, std::string>> userInfo;
};

}  // namespace vandoria::device

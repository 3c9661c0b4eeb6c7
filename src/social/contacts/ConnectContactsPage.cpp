/*
 * ConnectContacts opens the page named by normalTarget once the gallery and the address book can
 * both be read, and asks for the missing access first. The asking is a task that handles one
 * permission at a time. Each request clears a flag, its callbacks set it, and AwaitAnswer polls
 * it. A flag says that the player has answered, not that he agreed, so the accesses themselves are
 * queried again at the end.
 */
#include "social/contacts/ConnectContactsPage.h"

#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "shell/popups/PopUpManager.h"
#include "social/device/VoxelBustersManager.h"
#include "social/permissions/DevicePermissions.h"

namespace vandoria {

using namespace device;

namespace {

constexpr double kSettleSeconds = 0.25;

VoxelBustersManager& Device() {
    return VoxelBustersManager::Instance();
}

bool HasBothAccesses() {
    return Device().GalleryReadAuthorized() && Device().AddressBookAuthorized();
}

void OfferAddressBookSettings() {
    DevicePermissions::OfferSettings(
        "LocalizationI2/Address Book Settings",
        "LocalizationI2/We need you to provide permissions on your Contacts\n so we can invite them for you");
}

void OfferMediaSettings() {
    DevicePermissions::OfferSettings(
        "LocalizationI2/Media Access Request",
        "LocalizationI2/We need access to your media to retrieve pictures of your friends!");
}

}  // namespace

void ConnectContactsPage::ConnectContacts() {
    if (HasBothAccesses()) {
        const Callback<> refused(this, OfferAddressBookSettings);
        return Device().GetAddressBook({this, [this](const auto&) { ShowPage(normalTarget); }}, false, refused,
                                       refused);
    }
    // Two tasks would otherwise wait on the same two flags after a second call.
    PermissionCO.Stop();
    PermissionCO = Run(AskForPermissions());
}

Task ConnectContactsPage::AskForPermissions() {
    if (!Device().GalleryReadAuthorized()) {
        RequestMedia();
        co_await AwaitAnswer(mediaChecked);
    }
    // A refusal of the gallery does not end the task; the address book is still asked for.
    if (!Device().AddressBookAuthorized()) {
        RequestAddressBook();
        co_await AwaitAnswer(addressChecked);
    }
    if (HasBothAccesses()) ShowPage(normalTarget);
}

void ConnectContactsPage::RequestMedia() {
    // Cleared before the request, or the answer of an earlier run would let AwaitAnswer through.
    mediaChecked = false;
    const auto answered = [this](const Outcome<AccessStatus>& access) {
        if (access.error || access.value != AccessStatus::Authorized) OfferMediaSettings();
        mediaChecked = true;
    };
    Service<Phone>().RequestAccess(Permission::Gallery, {this, answered});
}

void ConnectContactsPage::RequestAddressBook() {
    addressChecked = false;
    const Callback<> refused(this, [this] {
        OfferAddressBookSettings();
        addressChecked = true;
    });
    const auto answered = [this, refused](const Outcome<AccessStatus>& access) {
        Log::Info("Request for contacts access finished.");
        Log::Info("Address book contacts access status: {}", NameOf(access.value));
        if (access.error || access.value != AccessStatus::Authorized) return refused();
        // Access has been granted here, so this goes straight to the read. The flag is set only
        // when that read has ended, well or badly.
        Device().GetAddressBook({this, [this](const auto&) { addressChecked = true; }}, false, refused, refused);
    };
    Service<Phone>().RequestAccess(Permission::Contacts, {this, answered});
}

// The flag is taken by reference so that the wait sees the change a callback makes later. It has
// to be a member: a temporary would be gone after the first suspension.
Task ConnectContactsPage::AwaitAnswer(const bool& checked) {
    co_await Seconds(kSettleSeconds);
    co_await Until([&] { return checked && Engine::Current().HasFocus() && !PopUpManager::Instance()->CurrentPopUp; });
    co_await Seconds(kSettleSeconds);
}

}  // namespace vandoria

#pragma once

#include "platform/base/Json.h"
#include "platform/device/phone/PhoneRecords.h"

namespace vandoria {

/// A person of the address book, as the REST service is told of him.
struct Contact {
    static Contact From(const device::AddressBookEntry& entry) {
        const auto first = [](const std::vector<std::string>& texts) { return texts.empty() ? "" : texts.front(); };
        return {first(entry.phoneNumbers), entry.firstName + " " + entry.lastName, first(entry.emailAddresses), "0",
                entry};
    }

    std::string phone;
    std::string name;
    std::string email;
    /// How many friends he has in the game.
    std::string count;
    /// Where his photo comes from. It never leaves the device.
    std::optional<device::AddressBookEntry> iAddressBookContact;

    void Describe(JsonCursor& json) { json("phone", phone)("name", name)("email", email)("count", count); }
};

struct SerializableAddressBook {
    std::vector<Contact> contacts;

    std::string Serialize() const { return ToJson(*this, JsonDialect::Plain); }
    void Describe(JsonCursor& json) { json("contacts", contacts); }
};

}  // namespace vandoria

#pragma once

#include <string_view>

#include "platform/device/phone/PhoneRecords.h"

namespace vandoria::device {

/// Reads the names, numbers, addresses and embedded photos of a vCard file, versions 3 and 4. Lines that it does not
/// understand are passed over, and a photo that is only an address is not fetched.
std::vector<AddressBookEntry> ReadVCards(std::string_view text);

}  // namespace vandoria::device

/*
 * Turns vCard text into address book entries in one pass over its unfolded lines. BEGIN opens an
 * entry, the properties that follow fill it, and END moves it to the result, so a card without an
 * END is dropped. Properties outside a card are ignored.
 */
#include "platform/device/phone/VCards.h"

#include <sodium.h>

#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

/// A line that starts with a blank carries on the one before.
std::vector<std::string> UnfoldedLines(std::string_view text) {
    // Carriage returns must go first, or a fold written as "\r\n " would leave one behind:
    // "TEL:12\r\n 34" becomes "TEL:1234".
    return Split(ReplaceAll(ReplaceAll(ReplaceAll(text, "\r", ""), "\n ", ""), "\n\t", ""), '\n');
}

/// Splits at the semicolons that are not escaped, and removes the escapes.
std::vector<std::string> Components(std::string_view value) {
    // Begins with one empty component, so even an empty value gives a `front()` to read.
    std::vector<std::string> components(1);
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ';') {
            components.emplace_back();
        } else if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            // An escaped line break becomes a blank; any other escaped character stands for
            // itself, so "a\;b" stays one component. A lone backslash at the end is kept.
            components.back() += value[i] == 'n' ? ' ' : value[i];
        } else {
            components.back() += value[i];
        }
    }
    return components;
}

// Without the mark the whole text comes back, which makes prefixes such as "tel:" optional.
std::string_view After(std::string_view text, std::string_view mark) {
    const size_t at = text.find(mark);
    return at == text.npos ? text : text.substr(at + mark.size());
}

ImageData DecodeBase64(std::string_view text) {
    // Base64 text is never shorter than its bytes, so this is room enough. The buffer is cut to
    // the decoded size, or to nothing when decoding fails, as it does for a web address.
    ImageData bytes(text.size(), '\0');
    size_t size = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), " ", &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(failed ? 0 : size);
    return bytes;
}

void ReadProperty(AddressBookEntry& entry, std::string_view name, std::string_view value) {
    if (name == "N") {
        std::vector<std::string> names = Components(value);
        // Pads or cuts to family and given name, so both indexes exist. If both are empty, a name
        // already taken from FN stays.
        names.resize(2);
        if (names[0].empty() && names[1].empty()) return;
        entry.lastName = names[0];
        entry.firstName = names[1];
    } else if (name == "FN" && entry.firstName.empty() && entry.lastName.empty()) {
        entry.firstName = Components(value).front();
    } else if (name == "TEL") {
        entry.phoneNumbers.emplace_back(After(value, "tel:"));
    } else if (name == "EMAIL") {
        entry.emailAddresses.emplace_back(value);
    } else if (name == "PHOTO") {
        entry.photo = DecodeBase64(After(value, "base64,"));
    }
}

}  // namespace

std::vector<AddressBookEntry> ReadVCards(std::string_view text) {
    std::vector<AddressBookEntry> entries;
    std::optional<AddressBookEntry> open;
    for (const std::string& line : UnfoldedLines(text)) {
        if (!Contains(line, ":")) continue;
        // Drops parameters and a group prefix: "item1.tel;type=cell:123" gives "TEL".
        const std::string name = ToUpper(After(line.substr(0, line.find_first_of(":;")), "."));
        if (name == "BEGIN")
            open.emplace();
        else if (open && name == "END")
            entries.push_back(*std::exchange(open, {}));
        else if (open)
            ReadProperty(*open, name, Trim(After(line, ":")));
    }
    return entries;
}

}  // namespace vandoria::device

/*
 * Wraps ICU to classify and lower-case characters and to turn domain names into ASCII.
 * Lower-casing works on decoded code points, while a domain goes to ICU as UTF-8.
 */
#include "platform/base/Unicode.h"

#include <algorithm>
#include <memory>

#include <unicode/idna.h>
#include <unicode/uchar.h>

#include "platform/base/Strings.h"

namespace vandoria {

bool Unicode::IsUpperCase(char32_t character) {
    return u_isupper(static_cast<UChar32>(character));
}

bool Unicode::IsLowerCase(char32_t character) {
    return u_islower(static_cast<UChar32>(character));
}

bool Unicode::IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

bool Unicode::IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

std::string Unicode::ToLowerCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // One character maps to one character, whatever its neighbours or the locale.
    for (char32_t& character : characters) character = u_tolower(static_cast<UChar32>(character));
    return EncodeUtf8(characters);
}

std::optional<std::string> Unicode::ToAsciiDomain(std::string_view domain) {
    UErrorCode status = U_ZERO_ERROR;
    // Nontransitional processing keeps `ß` as a letter of its own instead of turning it into `ss`.
    const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(UIDNA_NONTRANSITIONAL_TO_ASCII, status));
    if (U_FAILURE(status)) return std::nullopt;

    std::string mapped;
    icu::StringByteSink sink(&mapped);
    icu::IDNAInfo info;
    idna->nameToASCII_UTF8({domain.data(), static_cast<int32_t>(domain.size())}, sink, info, status);
    // Faults in the name are reported in `info`, not in `status`, so both are checked.
    if (U_FAILURE(status) || info.hasErrors()) return std::nullopt;

    // ICU lower-cases as it maps, so an ASCII name is returned as given, though only after passing
    // the checks above.
    const bool wasAscii = std::ranges::all_of(domain, [](unsigned char byte) { return byte < 0x80; });
    return wasAscii ? std::string(domain) : mapped;
}

}  // namespace vandoria

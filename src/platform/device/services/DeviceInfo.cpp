/*
 * Gathers what the system tells about the machine and its language, and keeps a random id in the
 * profile. `Detect` fills in the description without touching the profile; `LoadUniqueId` then
 * reads the id or makes one. `PushTokenOf` derives a token from an id, and so gives the same token
 * for as long as the id is kept.
 */
#include "platform/device/services/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fmt/format.h>
#include <sodium.h>
#include <sys/utsname.h>
#include <unicode/uloc.h>

#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"
#include "platform/device/services/SecretFiles.h"

namespace vandoria::device {
namespace {

constexpr char kIdFile[] = "/device-id";
constexpr size_t kIdBytes = 16;

// Accepts exactly 32 hexadecimal digits, two for each of the 16 bytes, in either case.
bool IsId(std::string_view text) {
    return text.size() == 2 * kIdBytes &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

std::string NewId() {
    std::string id;
    for (const unsigned char byte : SecretBytes(kIdBytes)) id += fmt::format("{:02x}", byte);
    return id;
}

std::string_view MessagesLocale() {
    // The first variable that is set and not empty wins, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

DeviceInfo DeviceInfo::Detect() {
    // Zeroed, so that the fields read as empty strings should `uname` fail.
    utsname system{};
    uname(&system);
    return {.model = fmt::format("Desktop ({})", system.machine),
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .systemLanguage = LanguageOfLocale(MessagesLocale()),
            .applicationVersion = VANDORIA_VERSION};
}

void DeviceInfo::DeclareSettings(Settings& settings) {
    settings.Add("processor", processorType, "The processor to report; video chat and streaming need \"ARM\" in it");
    settings.Add("system-language", systemLanguage, "The device's language, by its English name");
}

void DeviceInfo::LoadUniqueId(const std::string& profileFolder) {
    const std::string path = profileFolder + kIdFile;
    if (const std::optional<std::string> kept = ReadSecretFile(path)) {
        uniqueId = Trim(*kept);
        if (IsId(uniqueId)) return;
        // The damaged id is not reused: a new one follows, and with it the device gets another
        // push token.
        SetAsideDamagedFile(path);
    }
    uniqueId = NewId();
    WriteFileAtomically(path, uniqueId);
}

std::string PushTokenOf(std::string_view uniqueId) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    // SHA-256 cannot be reversed, so the token does not reveal the id, which has too many possible
    // values to be guessed.
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(uniqueId.data()), uniqueId.size());
    // Two digits for each of the 32 bytes and the closing null: 65 characters.
    char text[sizeof hash * 2 + 1];
    return sodium_bin2hex(text, sizeof text, hash, sizeof hash);
}

std::string LanguageOfLocale(std::string_view locale) {
    // Cuts off region, encoding and variant: "it_IT.UTF-8" leaves "it", and "C.UTF-8" leaves "C".
    const std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    UChar name[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    const int length = code.empty() ? 0 : uloc_getDisplayLanguage(code.c_str(), "en", name, std::size(name), &status);
    // For an unknown code ICU returns the code itself with this warning, which counts as success,
    // so it is tested separately.
    if (length == 0 || U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return DeviceInfo{}.systemLanguage;
    return EncodeUtf8(std::u32string(name, name + length));
}

}  // namespace vandoria::device

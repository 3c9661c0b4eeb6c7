/*
 * Draws random bytes through libsodium and handles files that must not be lost: reading tells a
 * missing file from an unreadable one, and a damaged one is renamed instead of overwritten.
 */
#include "platform/device/services/SecretFiles.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sodium.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vandoria::device {

std::string SecretBytes(size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::optional<std::string> ReadSecretFile(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    if (std::optional<std::string> contents = ReadFile(path)) return contents;
    // Copied first, because building the message may change `errno`.
    const int fault = errno;
    throw std::system_error(fault, std::generic_category(), "cannot read " + path);
}

void SetAsideDamagedFile(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries "x.damaged", then "x.damaged-2", "x.damaged-3" and so on, since a POSIX rename onto an
    // existing file replaces it.
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    std::filesystem::rename(path, aside);
    Log::Warning("{} is damaged; it was set aside as {} and a new one is begun", path, aside);
}

}  // namespace vandoria::device

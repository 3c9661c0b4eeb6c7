/*
 * Keeps named secrets in memory and mirrors them to one file, as JSON sealed with libsodium's
 * secret box. The constructor loads or creates the key, then unseals the file with it. `Set` and
 * `Remove` edit a copy and pass it to `Commit`, which replaces the map only once the file is
 * written.
 */
#include "platform/device/services/CredentialStore.h"

#include <stdexcept>

#include <sodium.h>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/device/services/SecretFiles.h"

namespace vandoria::device {
namespace {

constexpr char kSecretsFile[] = "/credentials";
constexpr char kKeyFile[] = "/credentials.key";
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// What sealing adds: 24 bytes of nonce and 16 of authentication tag, so 100 bytes of text become
// 140.
constexpr size_t kSealBytes = kNonceBytes + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// A fresh nonce, followed by the box.
std::string Seal(const std::string& plain, const std::string& key) {
    // Each sealing draws a new nonce, because using one twice with the same key would give away
    // how the two texts relate.
    std::string sealed = SecretBytes(kNonceBytes);
    sealed.resize(kSealBytes + plain.size());
    crypto_secretbox_easy(Bytes(sealed) + kNonceBytes, Bytes(plain), plain.size(), Bytes(sealed), Bytes(key));
    return sealed;
}

std::optional<std::string> Unseal(const std::string& sealed, const std::string& key) {
    // Anything shorter cannot hold nonce and tag, and the subtraction below would wrap around.
    if (sealed.size() < kSealBytes) return std::nullopt;
    std::string plain(sealed.size() - kSealBytes, '\0');
    // Checks the tag as well, so a wrong key or a single changed byte gives no text at all.
    const int fault = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceBytes, sealed.size() - kNonceBytes,
                                                 Bytes(sealed), Bytes(key));
    return fault == 0 ? std::optional(plain) : std::nullopt;
}

std::string LoadKey(const std::string& path) {
    if (const std::optional<std::string> kept = ReadSecretFile(path)) {
        if (kept->size() == crypto_secretbox_KEYBYTES) return *kept;
        // After this a new key is made, which cannot open credentials sealed with the old one;
        // `Load` then sets those aside too.
        SetAsideDamagedFile(path);
    }
    const std::string key = SecretBytes(crypto_secretbox_KEYBYTES);
    WriteFileAtomically(path, key);
    return key;
}

}  // namespace

CredentialStore::CredentialStore(const std::string& profileFolder) : path(profileFolder + kSecretsFile) {
    // Must come before `LoadKey`, which may need random bytes, and the key before `Load`.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    key = LoadKey(profileFolder + kKeyFile);
    Load();
}

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::Set(const std::string& name, const std::string& secret) {
    Secrets changed = secrets;
    changed[name] = secret;
    Commit(std::move(changed));
}

void CredentialStore::Remove(const std::string& name) {
    Secrets changed = secrets;
    changed.erase(name);
    Commit(std::move(changed));
}

void CredentialStore::Load() {
    const std::optional<std::string> sealed = ReadSecretFile(path);
    if (!sealed) return;
    const std::optional<std::string> plain = Unseal(*sealed, key);
    std::optional<Secrets> kept = plain ? TryFromJson<Secrets>(*plain, JsonDialect::Plain) : std::nullopt;
    // Reached when either unsealing or parsing fails; `secrets` stays empty.
    if (!kept) return SetAsideDamagedFile(path);
    secrets = std::move(*kept);
}

void CredentialStore::Commit(Secrets changed) {
    // Setting the same secret again, or removing an unknown name, writes nothing.
    if (changed == secrets) return;
    // Written before the map changes, so a throw leaves memory as it was.
    WriteFileAtomically(path, Seal(ToJson(changed, JsonDialect::Plain), key));
    secrets = std::move(changed);
}

}  // namespace vandoria::device

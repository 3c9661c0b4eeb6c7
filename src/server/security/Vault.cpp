/*
 * Keeps secrets under two keys derived from one master key, which the constructor reads from the
 * file that `CreateKey` wrote. A digest is repeatable and serves to find or compare a text; a
 * sealed text can be opened again and differs at each sealing. Password hashes use neither key, so
 * they do not depend on the key file. The keys are set once in the constructor and only read
 * afterwards.
 */
#include "server/security/Vault.h"

#include <stdexcept>

#include <sodium.h>

#include "platform/base/Files.h"

namespace vandoria::server {
namespace {

// The context goes into both derived keys: with another one, existing digests no longer match and
// sealed texts no longer open.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "services";
// Numbers 1 and 2 give two unrelated keys from the same master. Renumbering them has the same
// effect as a new master key.
enum KeyNumber { kDigestKey = 1, kSealKey };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* ReadOnly(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(size_t count) {
    // `CreateKey` and so this function can run before there is a `Vault`. Repeated calls are
    // harmless: `sodium_init` then returns 1, and only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra byte is for the zero that libsodium writes at the end; it lands on the string's
    // own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, ReadOnly(bytes), bytes.size());
    return hex;
}

/// Empty when the text is not hexadecimal.
std::string FromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    size_t length = 0;
    // Line ends are skipped because `CreateKey` writes one: 64 digits and a newline make 65
    // characters, a buffer of 32 bytes and a length of 32. With no end pointer given, any other
    // leftover character is a failure.
    if (sodium_hex2bin(Bytes(bytes), bytes.size(), hex.data(), hex.size(), "\n", &length, nullptr) != 0) return {};
    return bytes.substr(0, length);
}

}  // namespace

void Vault::CreateKey(const std::string& keyFile) {
    WriteFileAtomically(keyFile, ToHex(RandomBytes(crypto_kdf_KEYBYTES)) + "\n");
}

Vault::Vault(const std::string& keyFile) {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    // A file that cannot be read counts as empty, so the length check below catches missing,
    // garbled and cut-off keys alike.
    const std::string master = FromHex(ReadFile(keyFile).value_or(""));
    if (master.size() != crypto_kdf_KEYBYTES) throw std::runtime_error(keyFile + ": the key is missing or damaged");

    crypto_kdf_derive_from_key(digestKey.data(), digestKey.size(), kDigestKey, kKeyContext, ReadOnly(master));
    crypto_kdf_derive_from_key(sealKey.data(), sealKey.size(), kSealKey, kKeyContext, ReadOnly(master));
}

std::string Vault::NewSecret(size_t bytes) const {
    return ToHex(RandomBytes(bytes));
}

std::string Vault::Digest(std::string_view text) const {
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(Bytes(digest), digest.size(), ReadOnly(text), text.size(), digestKey.data(), digestKey.size());
    return ToHex(digest);
}

bool Vault::IsDigestOf(std::string_view digest, std::string_view text) const {
    const std::string expected = Digest(text);
    // The lengths are compared first because `sodium_memcmp` reads the same number of bytes from
    // both. Its time does not tell how much of a digest was right.
    return digest.size() == expected.size() && sodium_memcmp(digest.data(), expected.data(), expected.size()) == 0;
}

std::string Vault::Seal(std::string_view secret) const {
    // A nonce must not repeat under one key, so each sealing draws a new one. It is not secret and
    // goes in front of the box: 10 bytes become 24 + 16 + 10 = 50, or 100 digits.
    const std::string nonce = RandomBytes(crypto_secretbox_NONCEBYTES);
    std::string box(secret.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(Bytes(box), ReadOnly(secret), secret.size(), ReadOnly(nonce), sealKey.data());
    return ToHex(nonce + box);
}

std::optional<std::string> Vault::Unseal(std::string_view sealed) const {
    const std::string nonceAndBox = FromHex(sealed);
    // Also catches text that was not hexadecimal. Without it the subtraction below could wrap
    // around; exactly 40 bytes are an empty secret.
    if (nonceAndBox.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;

    const std::string_view box = std::string_view(nonceAndBox).substr(crypto_secretbox_NONCEBYTES);
    std::string secret(box.size() - crypto_secretbox_MACBYTES, '\0');
    // Fails when the text was altered or sealed under another key. The nonce is read from the
    // first 24 bytes of `nonceAndBox`.
    const int fault =
        crypto_secretbox_open_easy(Bytes(secret), ReadOnly(box), box.size(), ReadOnly(nonceAndBox), sealKey.data());
    return fault ? std::nullopt : std::optional(secret);
}

std::string Vault::HashPassword(std::string_view password) const {
    char hash[crypto_pwhash_STRBYTES];
    // The result is text that holds the salt and the cost settings, so `IsPassword` needs nothing
    // else, and hashes made with other settings can still be checked.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("too little memory to hash a password");
    }
    return hash;
}

bool Vault::IsPassword(const std::string& hash, std::string_view password) const {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace vandoria::server

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vandoria::server {

/// Hides secrets under a key that is kept apart from the database. All it hands out is hexadecimal text.
/// Any thread may use it.
class Vault {
public:
    static void CreateKey(const std::string& keyFile);
    explicit Vault(const std::string& keyFile);

    /// Unguessable text, twice as long as `bytes`.
    std::string NewSecret(size_t bytes = 32) const;

    /// The same for the same text, and not to be made or reversed without the key.
    std::string Digest(std::string_view text) const;
    bool IsDigestOf(std::string_view digest, std::string_view text) const;

    std::string Seal(std::string_view secret) const;
    std::optional<std::string> Unseal(std::string_view sealed) const;

    /// These two are slow on purpose, and each takes 64 MB while it runs.
    std::string HashPassword(std::string_view password) const;
    bool IsPassword(const std::string& hash, std::string_view password) const;

private:
    using Key = std::array<unsigned char, 32>;

    Key digestKey;
    Key sealKey;
};

}  // namespace vandoria::server

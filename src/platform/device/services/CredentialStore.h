#pragma once

#include <map>
#include <optional>
#include <string>

namespace vandoria::device {

/// Passwords and login ids, kept apart from the preferences in a sealed file that only its owner may read.
///
/// The key is a second such file of the same profile. That protects a credentials file which is copied or sent on its
/// own, but not against somebody who can read the whole profile.
class CredentialStore {
public:
    /// A damaged file is set aside with a warning, and the store begins empty. Throws `std::system_error` when the
    /// folder cannot be read or written.
    explicit CredentialStore(const std::string& profileFolder);

    std::optional<std::string> Get(const std::string& name) const;

    /// Both are on disk when they return. When that fails they throw `std::system_error` and change nothing.
    void Set(const std::string& name, const std::string& secret);
    void Remove(const std::string& name);

private:
    using Secrets = std::map<std::string, std::string>;

    void Load();
    void Commit(Secrets changed);

    std::string path;
    std::string key;
    Secrets secrets;
};

}  // namespace vandoria::device

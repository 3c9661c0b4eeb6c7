#pragma once

#include <map>
#include <string>
#include <variant>

namespace vandoria {

/// The small values that the device keeps between runs. A key holds one type at a time; reading it as another gives the
/// fallback. Changes reach the file at the end of their frame.
class Preferences {
public:
    /// A damaged file is set aside under another name. With an empty path nothing is kept.
    explicit Preferences(std::string path);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// Writes the file, atomically, if anything has changed. A failure is logged.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load(const std::string& text);
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, const T& fallback) const;

    std::string path;
    std::map<std::string, Value> values;
    bool changed = false;
};

}  // namespace vandoria

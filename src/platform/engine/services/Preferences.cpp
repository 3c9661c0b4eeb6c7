/*
 * Keeps values of three types in one map in memory and splits them into a table per type in the
 * JSON file. The constructor loads them, the setters and `DeleteKey` note whether anything really
 * changed, and `Save` writes the whole file only after such a change.
 */
#include "platform/engine/services/Preferences.h"

#include <cstdio>
#include <utility>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

// Separate tables preserve each value's type, which a bare JSON number such as 2 would not tell.
struct PreferencesFile {
    std::map<std::string, int> integers;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;

    void Describe(JsonCursor& json) { json("integers", integers)("floats", floats)("texts", texts); }
};

}  // namespace

Preferences::Preferences(std::string file) : path(std::move(file)) {
    // A file that cannot be read, as on a first run, leaves the map empty.
    if (const auto text = ReadFile(path)) Load(*text);
}

void Preferences::Load(const std::string& text) {
    try {
        const auto file = FromJson<PreferencesFile>(text);
        // The whole text is parsed before anything is inserted, so a damaged file contributes no
        // values. `insert` does not overwrite: a key in several tables keeps its integer first,
        // then its float.
        values.insert(file.integers.begin(), file.integers.end());
        values.insert(file.floats.begin(), file.floats.end());
        values.insert(file.texts.begin(), file.texts.end());
    } catch (const JsonError& error) {
        const std::string aside = path + ".damaged";
        // The file is moved away so that the next `Save` does not write over it.
        std::rename(path.c_str(), aside.c_str());
        Log::Warning("The preferences are damaged ({}). Starting afresh; the old file is {}", error.what(), aside);
    }
}

void Preferences::Save() {
    // The flag is cleared before the write, so after a failure the next attempt waits for another
    // change.
    if (!std::exchange(changed, false) || path.empty()) return;

    PreferencesFile file;
    for (const auto& [key, value] : values) {
        if (const auto* integer = std::get_if<int>(&value)) file.integers[key] = *integer;
        if (const auto* real = std::get_if<float>(&value)) file.floats[key] = *real;
        if (const auto* text = std::get_if<std::string>(&value)) file.texts[key] = *text;
    }
    try {
        WriteFileAtomically(path, ToJson(file));
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

void Preferences::DeleteKey(const std::string& key) {
    // `|=` keeps a change that was noted earlier when this key does not exist.
    changed |= values.erase(key) > 0;
}

void Preferences::Set(const std::string& key, Value value) {
    // `HasKey` must come first: `values[key]` would insert an integer 0 for a new key, and setting
    // 0 would then pass for no change. Variants of different types compare unequal, so storing 1.0
    // over the integer 1 does change the type.
    if (HasKey(key) && values[key] == value) return;
    values[key] = std::move(value);
    changed = true;
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = values.find(key);
    // `get_if` gives null for another type, where `std::get` would throw.
    const T* const value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

}  // namespace vandoria

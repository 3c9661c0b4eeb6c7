#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vandoria::online {

using PropertyValue = std::variant<bool, std::int32_t, std::int64_t, std::string>;

/// "True" or "False", a number's decimal digits, or the text itself.
std::string ToText(const PropertyValue& value);

/// Typed values by key, in the order in which they were first set: `{{"HIDE-ROOM", true}, {"gkLevel", 3}}`.
/// Those of a room or another player are a stranger's words: any key may be missing or of any type.
class Properties {
public:
    struct Entry {
        std::string key;
        PropertyValue value;

        void Describe(auto& codec) { codec(key, value); }
        bool operator==(const Entry&) const = default;
    };

    Properties() = default;
    Properties(std::initializer_list<Entry> entries) : entries(entries) {}

    void Set(std::string key, PropertyValue value);
    void Merge(const Properties& changes);

    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Nothing when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? std::optional(*value) : std::nullopt;
    }

    const std::vector<Entry>& Entries() const { return entries; }

    void Describe(auto& codec) { codec(entries); }
    bool operator==(const Properties&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace vandoria::online

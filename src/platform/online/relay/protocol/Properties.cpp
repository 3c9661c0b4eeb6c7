/*
 * Turns property values into text and keeps keyed values in a plain list. Each lookup walks that
 * list from the front, so its cost grows with the number of entries, and merging goes through the
 * same path as setting one value.
 */
#include "platform/online/relay/protocol/Properties.h"

#include <algorithm>

namespace vandoria::online {

std::string ToText(const PropertyValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

void Properties::Set(std::string key, PropertyValue value) {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) {
        entries.push_back({std::move(key), std::move(value)});
    } else {
        entry->value = std::move(value);
    }
}

// Keys absent from the changes stay as they are, so a merge can't remove one. Merging {b: 5, c: 1}
// into {a: 1, b: 2} gives {a: 1, b: 5, c: 1}.
void Properties::Merge(const Properties& changes) {
    for (const auto& [key, value] : changes.entries) Set(key, value);
}

const PropertyValue* Properties::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

}  // namespace vandoria::online

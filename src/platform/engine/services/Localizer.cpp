/*
 * Merges a folder's JSON tables into one map at construction and answers lookups from it. `Term`
 * adds the prefix, `Translate` supplies a fallback, and `TryTranslate` leaves a missing term to
 * its caller.
 */
#include "platform/engine/services/Localizer.h"

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vandoria {

Localizer::Localizer(const std::string& folder) {
    std::error_code fault;
    for (const auto& file : std::filesystem::directory_iterator(folder, fault)) {
        try {
            // `merge` keeps the text that is already there. Directory order is unspecified, so a
            // term should appear in one file only.
            texts.merge(FromJson<std::map<std::string, std::string>>(ReadFile(file.path()).value_or("")));
        } catch (const JsonError& error) {
            Log::Error("{}: {}", file.path().string(), error.what());
        }
    }
    if (fault) Log::Error("The translations in {} cannot be read: {}", folder, fault.message());
}

std::optional<std::string> Localizer::Find(std::string_view term) const {
    const auto found = texts.find(term);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> TryTranslate(std::string_view term) {
    return Service<Localizer>().Find(term);
}

std::string Translate(std::string_view term) {
    // "LocalizationI2/Continue" falls back to "Continue"; a term without the prefix comes back
    // whole.
    return TryTranslate(term).value_or(
        std::string(term.substr(term.starts_with(kTermPrefix) ? kTermPrefix.size() : 0)));
}

std::string Term(std::string_view english) {
    return Translate(std::string(kTermPrefix).append(english));
}

}  // namespace vandoria

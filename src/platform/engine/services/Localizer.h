#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vandoria {

/// One language's texts by term.
class Localizer {
public:
    /// Reads every JSON file of the folder, each an object of terms and texts. A bad file is logged and passed over.
    explicit Localizer(const std::string& folder);

    std::optional<std::string> Find(std::string_view term) const;

private:
    std::map<std::string, std::string, std::less<>> texts;
};

/// Most terms are this followed by their English text.
inline constexpr std::string_view kTermPrefix = "LocalizationI2/";

std::optional<std::string> TryTranslate(std::string_view term);

/// A term without an entry reads as its English text, so the English table lists only the terms that differ from that.
std::string Translate(std::string_view term);

/// `Term("Continue")` translates "LocalizationI2/Continue".
std::string Term(std::string_view english);

}  // namespace vandoria

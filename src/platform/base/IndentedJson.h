#pragma once

#include "platform/base/Json.h"

namespace vandoria {

/// The same JSON over several lines, for people to read. Throws `JsonError`.
std::string IndentJson(std::string_view text);

template <class Record>
std::string ToPlainJson(const Record& record, bool indented = false) {
    const std::string text = ToJson(record, JsonDialect::Plain);
    return indented ? IndentJson(text) : text;
}

}  // namespace vandoria

/*
 * Checks text from a request and throws a 400 `Refusal` when it is empty, too long or holds a
 * control character, tabs included.
 */
#include "server/api/Refusal.h"

#include <algorithm>

#include <fmt/core.h>

namespace vandoria::server {

void RequireLine(std::string_view text, size_t longest, std::string_view what) {
    if (text.empty() || text.size() > longest || std::ranges::any_of(text, IsControl)) {
        throw Invalid(fmt::format("{} must be one line of 1 to {} characters", what, longest));
    }
}

}  // namespace vandoria::server

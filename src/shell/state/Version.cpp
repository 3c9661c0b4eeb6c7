/*
 * Orders two versions by turning each into a list of numbers without its trailing zeros, so that
 * "1.2.0" equals "1.2".
 */
#include "shell/state/Version.h"

#include "platform/base/Strings.h"

namespace vandoria {
namespace {

std::optional<std::vector<int>> NumbersOf(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

bool IsOlderVersion(std::string_view version, std::string_view than) {
    const auto ours = NumbersOf(version);
    const auto theirs = NumbersOf(than);
    // By numbers "1.9" is older than "1.10"; as text it would be newer. One unreadable version is
    // enough to compare both as text.
    return ours && theirs ? *ours < *theirs : version < than;
}

}  // namespace vandoria

#pragma once

#include <string>
#include <vector>

namespace vandoria {

/// A dropdown's options from `first` to `last`, both included.
inline std::vector<std::string> NumberOptions(int first, int last) {
    std::vector<std::string> options;
    for (int number = first; number <= last; ++number) options.push_back(std::to_string(number));
    return options;
}

}  // namespace vandoria

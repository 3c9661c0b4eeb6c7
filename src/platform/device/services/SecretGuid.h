#pragma once

#include <string>

namespace vandoria::device {

/// A GUID from the system's own source of chance, which nobody can guess from what else the game has drawn.
std::string SecretGuid();

}  // namespace vandoria::device

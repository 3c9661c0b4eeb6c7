#pragma once

#include <iosfwd>

namespace vandoria {

class Driver;

/// Carries out one command a line and answers each with one line of JSON. Returns whether they all succeeded and no
/// exception reached the engine.
bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace vandoria

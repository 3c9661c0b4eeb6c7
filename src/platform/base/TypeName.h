#pragma once

#include <string>
#include <typeinfo>

namespace vandoria {

/// The name of a class as written in the source, without its namespaces. A pointer gives the name of its target.
std::string TypeName(const std::type_info& type);

}  // namespace vandoria

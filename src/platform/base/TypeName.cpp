/*
 * Demangles a type's name and cuts it down to the bare class name.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace vandoria {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // The search starts at the first `<`, so scopes inside template arguments do not count:
    // `vandoria::Ref<vandoria::Owner>` gives `Ref<vandoria::Owner>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace vandoria

/*
 * Makes the token that an `Owner` holds and lifetimes watch, and throws for an empty reference.
 */
#include "platform/base/Ref.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

namespace vandoria {

Lifetime Lifetime::Forever() {
    static const Owner program;
    return program.Life();
}

// The char's value is never read; the token serves for expiry and identity.
Owner::Owner() : token(std::make_shared<char>()) {}

void ThrowMissingReference(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty reference to " + TypeName(pointerType));
}

}  // namespace vandoria

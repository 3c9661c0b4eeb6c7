#include "shell/account/LoginPage.h"

#include "platform/base/Strings.h"

namespace vandoria {

bool LoginPage::VerifyEmailAddress(std::string_view address) {
    const std::vector<std::string> parts = Split(address, '@');
    return parts.size() == 2 && Contains(parts.back(), ".") && !parts.back().ends_with('.');
}

}  // namespace vandoria

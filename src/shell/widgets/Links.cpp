/*
 * Clicks end in the AddressOpener service: a button hands over its given address, and a text only
 * the link, if there is one, under the pointer.
 */
#include "shell/widgets/Links.h"

#include "platform/device/services/AddressOpener.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

void ClickableText::OnPointerClick(const PointerEvent& event) {
    if (!text) text = Object().Get<Text>();
    if (const auto link = text ? text->LinkAt(event.position) : std::nullopt) {
        Service<device::AddressOpener>().Open(*link);
    }
}

void OpenUrlButton::OnClick(const std::string& url) {
    Service<device::AddressOpener>().Open(url);
}

}  // namespace vandoria

/*
 * Fills the pop-up from the manager's shared `teamPopupInfo` each time it is enabled, so the
 * request and the static team tag and icon have to be set before that.
 */
#include "shell/popups/TeamConsentPopup.h"

#include "platform/base/Strings.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/graphics/Image.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {

void TeamConsentPopup::OnEnable() {
    if (icon) icon->texture = teamicon;
    TakeCustomInfo(PopUpManager::Instance()->teamPopupInfo);
}

void TeamConsentPopup::TakeCustomInfo(const PopUpRequest& inInfo) {
    if (!inInfo) return;
    BasePopUp::TakeCustomInfo(inInfo);
    // Translation has to come first, because the placeholder is looked for in the translated text.
    const auto personalise = [](const std::string& term) { return ReplaceAll(Translate(term), "[teamtag]", teamtag); };
    ShowTexts(personalise(Info->Title), personalise(Info->Description));
}

}  // namespace vandoria

/*
 * Offers the name used last for editing, and keeps the submit button disabled while the entry is
 * too short.
 */
#include "shell/profile/NicknamePage.h"

#include "match/connection/PunManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextEntry.h"
#include "shell/forms/StringEvaluator.h"

namespace vandoria {

void NicknamePage::OnEnable() {
    nicknameField->SetText(PunManager::Instance()->LastUsername());
    // Checks the prefilled text as well, so that the button fits it before the player types.
    OnNicknameChanged(nicknameField->GetText());
}

void NicknamePage::OnNicknameChanged(const std::string& newName) {
    constexpr int kShortestName = 3;
    Submit->SetInteractable(StringEvaluator::HasMinimumLength(newName, kShortestName));
}

}  // namespace vandoria

#include "shell/age/AgeCheckPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/ui/controls/Dropdown.h"
#include "shell/forms/NumberOptions.h"
#include "shell/startup/Routing.h"

namespace vandoria {

void AgeCheckPage::OnEnable() {
    ageDropdown->SetOptions(NumberOptions(kYoungest, kOldest));
    ageDropdown->SetValue(picked);
}

void AgeCheckPage::OnDisable() {
    picked = ageDropdown->Value();
}

// The next page is the tutorial for a newcomer; one who has played it already, by the terms' way, goes on from it.
void AgeCheckPage::SubmitAge() {
    const int age = kYoungest + ageDropdown->Value();
    const auto stored = [this, age] {
        PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
        session.UpdateDateOfBirthByAge(age);
        Routing::ShowNextPage(*this, session.Current.value_or(AccountInfo()).displayName);
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAgeAtOnBoarding(age, {this, stored});
}

}  // namespace vandoria

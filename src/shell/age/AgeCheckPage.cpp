#include "shell/age/AgeCheckPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "platform/ui/controls/Dropdown.h"
#include "shell/forms/NumberOptions.h"

namespace vandoria {

void AgeCheckPage::OnEnable() {
    ageDropdown->SetOptions(NumberOptions(kYoungest, kOldest));
    ageDropdown->SetValue(0);
}

void AgeCheckPage::SubmitAge() {
    const int age = kYoungest + ageDropdown->Value();
    const auto stored = [age] {
        PlayFabAuthManager::Instance()->UpdateDateOfBirthByAge(age);
        MatchStarters::PlayTutorial();
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAgeAtOnBoarding(age, {this, stored});
}

}  // namespace vandoria

/*
 * Lets the player pick his date of birth from three dropdowns, and sends him on by his age. From
 * `kYoungest` up, the date is stored, then the age, and the page that asks for consent follows.
 * For a younger player only the age is stored, then a refusal of both partner consents, and the
 * dashboard follows. Each step starts in the callback of the one before it, so the order of the
 * writes is fixed.
 */
#include "shell/age/BirthdayPage.h"

#include "analytics/DevToDevManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/text/Text.h"
#include "shell/age/AgeCheckPage.h"
#include "shell/consent/PartnerConsent.h"
#include "shell/consent/UsercentricsManager.h"
#include "shell/forms/NumberOptions.h"

namespace vandoria {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;
constexpr int kOfferedYear = 1985;
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

void BirthdayPage::InitDropDown() {
    std::vector<std::string> months;
    for (const char* month : kMonths) months.push_back(Term(month));
    monthDD->SetOptions(std::move(months));
    yearDD->SetOptions(NumberOptions(kFirstYear, kLastYear));
    // ListDays works from the picked year and month, so both are set before it runs. 1985 sits at
    // position 85.
    yearDD->SetValue(kOfferedYear - kFirstYear);
    monthDD->SetValue(0);
    ListDays();
    dayDD->SetValue(0);
    errordate->SetText("");
}

// The dropdowns count from 0, so the positions 85, 10 and 4 for year, month and day give 5
// November 1985.
Date BirthdayPage::PickedDate() const {
    return std::chrono::year(kFirstYear + yearDD->Value()) / (monthDD->Value() + 1) / (dayDD->Value() + 1);
}

// Uses only the year and the month of the picked date, so it does not matter that the old day may
// not exist in the new month. February gets 29 entries for 2000 and 28 for 1900.
void BirthdayPage::ListDays() {
    const Date picked = PickedDate();
    const unsigned days((picked.year() / picked.month() / std::chrono::last).day());
    dayDD->SetOptions(NumberOptions(1, static_cast<int>(days)));
}

void BirthdayPage::OnDayChanged(int) {
    errordate->SetText("");
    Log::Info("Day changed");
}

void BirthdayPage::OnMonthChanged(int) {
    ListDays();
    errordate->SetText("");
    Log::Info("month changed");
}

void BirthdayPage::OnYearChanged(int) {
    ListDays();
    errordate->SetText("");
    Log::Info("Year changed");
}

// A day that has not come yet is a slip of the finger. Taken as the age -1, it would make the player a child for good,
// since nobody asks for the age again once it is stored.
void BirthdayPage::OnSubmit() {
    const int age = GetAge();
    if (age < 0) return errordate->SetText(Term("That day is still to come. Pick the day you were born."));
    errordate->SetText("");
    age >= AgeCheckPage::kYoungest ? SubmitDate() : SubmitChild(age);
}

void BirthdayPage::SubmitChild(int age) {
    const auto stored = [this] {
        UsercentricsManager::Instance();
        PartnerConsent::Store({.share = false, .receive = false}, {this, [this] { ShowPage("DashboardPage"); }});
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAgeAtOnBoarding(age, {this, stored});
}

void BirthdayPage::SubmitDate() {
    Log::Info("Submit");
    const std::string date = FormatBirthDate(PickedDate());
    Log::Info("your birthday is on {}", date);
    // The age is worked out before the write starts, so it belongs to the date that was sent, even
    // if a dropdown changes in the meantime.
    const auto stored = [this, date, age = GetAge()] {
        // The session learns the date only once it is stored; the consent forms take it from there
        // through PartnerConsent::ReadBirthDate.
        PlayFabAuthManager::Instance()->dateOfBirth = date;
        OnSuccess(age);
    };
    PlayFabAuthManager::Instance()->SetUserData({{UserDataKeys::DATE_OF_BIRTH, date}}, UserDataPermission::Private,
                                                true, {this, stored}, {this, PartnerConsent::LogFailure});
}

void BirthdayPage::OnSuccess(int age) {
    Log::Info("Age is {}", age);
    const auto stored = [this] {
        ShowPage("ConsentToDataPage");
        UsercentricsManager::Instance();
        DevToDevManager::Instance()->OnAgeAtOnBoardingCompleted();
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAgeAtOnBoarding(age, {this, stored});
}

}  // namespace vandoria

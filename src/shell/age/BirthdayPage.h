#pragma once

#include "shell/age/BirthDate.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Dropdown;

/// Asks for the date of birth ahead of a partner team's consent, which a child is spared.
class BirthdayPage : public Page {
public:
    void InitDropDown();
    void OnDayChanged(int index);
    void OnMonthChanged(int index);
    void OnYearChanged(int index);
    /// Does nothing for a date in the future.
    void OnSubmit();
    /// -1 for a date in the future.
    int GetAge() const { return AgeOn(Today(), PickedDate()); }

    Ref<Dropdown> dayDD, monthDD, yearDD;

private:
    void OnEnable() override { InitDropDown(); }
    Date PickedDate() const;
    void ListDays();
    void SubmitChild(int age);
    void SubmitDate();
    void OnSuccess(int age);
};

}  // namespace vandoria

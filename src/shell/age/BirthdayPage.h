#pragma once

#include "shell/age/BirthDate.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Dropdown;
class Text;

/// Asks for the date of birth ahead of a partner team's consent, which a child is spared.
class BirthdayPage : public Page {
public:
    void InitDropDown();
    void OnDayChanged(int index);
    void OnMonthChanged(int index);
    void OnYearChanged(int index);
    /// Refuses a date in the future in words, and stores nothing.
    void OnSubmit();
    /// -1 for a date in the future.
    int GetAge() const { return AgeOn(Today(), PickedDate()); }

    Ref<Dropdown> dayDD, monthDD, yearDD;
    /// Says what is wrong with the date.
    Ref<Text> errordate;

private:
    void OnEnable() override { InitDropDown(); }
    Date PickedDate() const;
    void ListDays();
    void SubmitChild(int age);
    void SubmitDate();
    void OnSuccess(int age);
};

}  // namespace vandoria

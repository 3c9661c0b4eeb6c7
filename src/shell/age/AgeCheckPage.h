#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class Dropdown;

/// Asks for the player's age, and then starts the tutorial.
class AgeCheckPage : public Page {
public:
    static constexpr int kYoungest = 13;
    static constexpr int kOldest = 110;

    void SubmitAge();

    Ref<Dropdown> ageDropdown;

private:
    void OnEnable() override;
};

}  // namespace vandoria

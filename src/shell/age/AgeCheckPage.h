#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class Dropdown;

/// Asks for the player's age, and then starts the tutorial, unless he has played it already.
class AgeCheckPage : public Page {
public:
    static constexpr int kYoungest = 13;
    static constexpr int kOldest = 110;

    /// Stores the age that is picked, and shows the next page of the player's way in.
    void SubmitAge();

    Ref<Dropdown> ageDropdown;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The age picked before the player looked at another page, such as the terms.
    int picked = 0;
};

}  // namespace vandoria

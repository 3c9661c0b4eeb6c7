#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

/// The terms, whose acceptance leads into the tutorial.
class PrivacyPage : public Page {
public:
    void SubmitPage();

private:
    Task Submission();

    TaskHandle submitCO;
};

/// Lists who handles the player's data.
class DidomiGdprPage : public Page {
public:
    void Submit();
};

}  // namespace vandoria

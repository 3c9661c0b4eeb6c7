#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class AgeCheckPage;

/// The terms, whose acceptance leads into the tutorial.
class PrivacyPage : public Page {
public:
    void SubmitPage();

    /// Where the player picked his age before he opened the terms.
    Ref<AgeCheckPage> agePage;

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

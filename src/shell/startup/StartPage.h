#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

/// Sends the player on to whatever fits the state of his account, each time that it is shown.
class StartPage : public Page {
public:
    void Show() override;

private:
    Task ChoosePage();
};

}  // namespace vandoria

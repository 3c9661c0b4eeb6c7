/*
 * Joins a page with the shared switches, and refreshes their sliders whenever it is shown.
 */
#pragma once

#include "shell/pages/Page.h"
#include "shell/settings/SoundAndVibration.h"

namespace vandoria {

class SettingsPage : public Page, public SoundAndVibration {
public:
    void Show() override {
        Page::Show();
        ShowStored();
    }
};

}  // namespace vandoria

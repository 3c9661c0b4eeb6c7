#pragma once

#include "progression/heropath/TrainingBattlePage.h"

namespace vandoria {

/// The hero path at a slower pace, for scripts that are not translated: each line waits for its tap.
class HeroPathPage : public TrainingBattlePage {
    Task Speak(std::string line, float delay, bool hasWon) override;
    bool OffersPlayAtGraduation() const override { return true; }
};

}  // namespace vandoria

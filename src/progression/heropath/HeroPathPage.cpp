/*
 * Shows each line as written and then waits for a tap without a deadline.
 */
#include "progression/heropath/HeroPathPage.h"

#include "progression/heropath/NarratorVoice.h"

namespace vandoria {

Task HeroPathPage::Speak(std::string line, float delay, bool hasWon) {
    ShowLine(line);
    co_await Seconds(delay / 2);
    // With a delay of 20 he reacts after 10 seconds, and taps count from 20.
    narratorVoice->Advance(hasWon);
    co_await Seconds(delay / 2);
    co_await WaitForTap();
}

}  // namespace vandoria

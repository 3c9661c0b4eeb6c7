/*
 * Fills in and wakes the result panel, then starts a coroutine that counts the rewards up one at a
 * time.
 */
#include "match/ending/ResultPanel.h"

#include <fmt/core.h>

#include "platform/engine/services/Localizer.h"
#include "platform/ui/text/Text.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {
namespace {

constexpr float kEntranceSeconds = 0.6f;
constexpr float kCountSeconds = 0.5f;
// Must follow the order of `Outcome`, whose value is the index here, in `flagColours` and in
// `stings`.
constexpr std::array kOutcomeTerms{"victory", "draw", "defeat"};

}  // namespace

void ResultPanel::Show(Outcome outcome, int localGoals, int remoteGoals, std::vector<int> rewards) {
    const auto index = static_cast<size_t>(outcome);
    endText->SetText(Term(kOutcomeTerms[index]));
    endPanelMatchScore->SetText(fmt::format("{} - {}", localGoals, remoteGoals));
    winloseflag->colour = flagColours[index];
    endMatchCenterImage->SetActive(outcome == Outcome::Victory);
    Object().SetActive(true);
    stings[index]->Play();
    Run(CountUp(std::move(rewards)));
}

Task ResultPanel::CountUp(std::vector<int> rewards) {
    co_await Seconds(kEntranceSeconds);
    for (size_t i = 0; i < amounts.size(); ++i) {
        // A zero reward is skipped without a sound, and its label keeps the text it had. `at`
        // throws when the row is shorter than `amounts`.
        if (rewards.at(i) == 0) continue;
        Text& label = *amounts[i];
        countSound->Play();
        const Tween count(label, kCountSeconds, [&label, amount = rewards[i]](float t) {
            label.SetText(fmt::format("{:+}", std::lround(amount * static_cast<double>(t))));
        });
        co_await count;
        // Not awaited, so the next count starts during the punch.
        PunchScale(*label.Object().Parent(), Vec3(0.3f), 0.3f);
    }
}

}  // namespace vandoria

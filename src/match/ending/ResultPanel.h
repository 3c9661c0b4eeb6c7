#pragma once

#include <array>
#include <vector>

#include "match/ending/Outcome.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class Graphic;
class SoundEmitter;
class Text;

/// The outcome, the score and the rewards, which count up one after the other. Its object is inactive until it is
/// shown.
class ResultPanel : public Component {
public:
    /// `rewards` is a row of `EndPoints`.
    void Show(Outcome outcome, int localGoals, int remoteGoals, std::vector<int> rewards);

    Ref<Text> endText;
    Ref<Text> endPanelMatchScore;
    /// Shown for a victory alone.
    Ref<SceneObject> endMatchCenterImage;
    /// Takes the colour of the outcome.
    Ref<Graphic> winloseflag;
    std::array<Colour, 3> flagColours{kWhite, kWhite, kWhite};
    /// Gems, coins and prestige.
    std::array<Ref<Text>, 3> amounts;
    /// By `Outcome`.
    std::array<Ref<SoundEmitter>, 3> stings;
    Ref<SoundEmitter> countSound;

private:
    Task CountUp(std::vector<int> rewards);
};

}  // namespace vandoria

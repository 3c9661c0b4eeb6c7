#pragma once

#include "platform/base/Event.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Customizer;

/// A page on which the selected team's sniper stands for it.
class TeamPreviewPage : public Page {
public:
    void UpdateTeam();

    /// The first holds the figure.
    std::vector<Ref<SceneObject>> teamVis;
    Ref<Customizer> avatar;
    /// For the rest of the page's picture of the team.
    Event<> onTeamShown;
};

}  // namespace vandoria

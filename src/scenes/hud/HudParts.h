#pragma once

#include "match/hud/InGameUI.h"
#include "match/hud/StartMatchPanel.h"
#include "scenes/kit/Kit.h"

// The pieces of the display, in the order in which they are stacked. Each binds itself to `hud`.
namespace vandoria {

class Animator;

/// Where the controls are, for the coach to point at.
struct ControlPlaces {
    Node stick;
    Node pass;
    Node shoot;
    Animator& shootGlow;
};

ControlPlaces AddControls(const Node& screen, InGameUI& hud);
void AddScoreboard(const Node& screen, InGameUI& hud, Animator& shootGlow);
void AddAnnouncer(const Node& screen, InGameUI& hud);
void AddStartPanel(const Node& screen, InGameUI& hud);
void AddEndPanels(const Node& screen, InGameUI& hud);
void AddCoach(const Node& screen, const ControlPlaces& controls);

StartMatchPanel::SideLabels& LabelsOf(InGameUI& hud, bool isLocal);
Box AddFace(const Node& parent, InGameUI& hud, bool isLocal, float size);
/// An emitter on a child of its own.
SoundEmitter& AddSound(const Node& parent, const char* event, bool playsAtOnce = false);
/// Makes a hidden group throb while the animator's switch "IsSuper" is on.
Animator& AddSuperGlow(const Node& glow);

}  // namespace vandoria

/*
 * Assembles the whole match display and holds the helpers its parts share. BuildHud creates the
 * InGameUI, then calls the parts from back to front, each of which writes its pieces into the hud
 * for later parts to read. A tutorial gets the coach; other matches get the players' faces, the
 * call buttons and the start and end panels instead.
 */
#include "scenes/hud/Hud.h"

#include "match/hud/Announcer.h"
#include "media/chat/VideoChatChannel.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/hud/HudParts.h"
#include "scenes/match/Versus.h"
#include "scenes/media/CallButtons.h"
#include "scenes/shell/Overlays.h"
#include "scenes/sounds/Sounds.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {

using namespace Theme;

StartMatchPanel::SideLabels& LabelsOf(InGameUI& hud, bool isLocal) {
    return isLocal ? hud.startMatchPanel->local : hud.startMatchPanel->remote;
}

Box AddFace(const Node& parent, InGameUI& hud, bool isLocal, float size) {
    const Piece<VideoChatChannel> face = AddPlayerTile(parent, size, isLocal, Lighter(SideColour(isLocal), 0.3f));
    // Just the opponent's tiles are collected, including the one the end panel adds through this
    // function.
    if (!isLocal) hud.opponentCameras.push_back(face);
    return Box(face.Frame());
}

SoundEmitter& AddSound(const Node& parent, const char* event, bool playsAtOnce) {
    return parent.Object().AddChild("Sound").Add<SoundEmitter>(event, playsAtOnce);
}

Animator& AddSuperGlow(const Node& glow) {
    Group& group = *AddFader(glow);
    Animator& animator = *glow.With<Animator>();
    Clip throb{.duration = 0.6f, .loops = true};
    throb.Keys(animator.Bind(0, {&group, [&group](float alpha) { group.alpha = alpha; }}),
               {{0, 1}, {0.3f, 0.45f}, {0.6f, 1}});
    animator.Layer().AddState("Dark", {});
    animator.Layer().AddState("Super", throb);
    animator.Layer().AddTransition({.to = "Super", .when = {Condition::Is("IsSuper", true)}});
    animator.Layer().AddTransition({.to = "Dark", .when = {Condition::Is("IsSuper", false)}});
    return animator;
}

void AddAnnouncer(const Node& screen, InGameUI& hud) {
    const Piece<Announcer> announcer = screen.Child("Announcer").With<Announcer>();
    hud.announcer = announcer;
    // Copied from the hud, so AddControls has to run before this.
    announcer->controls = hud.controls;
    // The digits start at index 2, so the text is one less than its index: 4 gives "3" and 2 gives
    // "1".
    announcer->countDown = {"", "", "1", "2", "3"};
    announcer->ourColour = kAction;
    announcer->theirColour = kAlarm;
    announcer->countSound = AddSound(announcer, Sounds::kCountdown);
    announcer->kickOffSound = AddSound(announcer, Sounds::kCountdownGo);
    announcer->goalSound = AddSound(announcer, Sounds::kGoal);

    const Piece<Text> words = announcer.Headline("", 256).Size(1800, 400).At(Anchor::kCentre).Tilted(4);
    announcer->centerAnnounceText = words;
    announcer->centerAnnounceCanvasGroup = AddFader(words);

    // Added after the words so that it covers them, and before the logo, which stays on top.
    announcer->fadescreen = AddFader(announcer.Backdrop(Scenery::Stripes));
    announcer->logoanim = announcer.Picture(Art("brand/logo")).Size(1120, 344).At(Anchor::kCentre);
    announcer->logoanim->colour.a = 0;
}

InGameUI& BuildHud(SceneObject& scene, bool isTutorial) {
    const Piece<InGameUI> hud = Node(scene).Screen("InGameUI").With<InGameUI>();
    // Must be set before the parts are added, since LabelsOf goes through it for the scoreboard
    // and the end panel.
    hud->startMatchPanel = hud.With<StartMatchPanel>();
    hud->crowd = AddSound(hud, Sounds::kCrowd, true);
    hud->referee = AddSound(hud, Sounds::kWhistle);
    hud->goodEnd = AddSound(hud, Sounds::kGoodEnd);
    hud->badEnd = AddSound(hud, Sounds::kBadEnd);

    // Comes first among the parts: the scoreboard takes the shoot button's glow from it, the
    // announcer the controls' group and the coach the places.
    const ControlPlaces controls = AddControls(hud, *hud);
    AddScoreboard(hud, *hud, controls.shootGlow);
    if (!isTutorial) {
        AddFace(hud, *hud, true, 128).At(Anchor::kTopLeft, {32, -24});
        AddFace(hud, *hud, false, 128).At(Anchor::kTopRight, {-32, -24});
        AddCallButtons(hud).At(Anchor::kTopRight, {-48, -176});
    }
    AddAnnouncer(hud, *hud);
    if (isTutorial) {
        AddCoach(hud, controls);
    } else {
        AddStartPanel(hud, *hud);
        AddEndPanels(hud, *hud);
    }
    return *hud;
}

}  // namespace vandoria

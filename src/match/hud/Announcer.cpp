/*
 * Plays the big announcements as timed sequences on one shared text, which `Say` clears before its
 * caller adds the steps. A goal also turns the stadium light off, and its words lead into the
 * wipe, which turns the light on again behind the cover.
 */
#include "match/hud/Announcer.h"

#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {
namespace {

constexpr float kQuick = 0.15f;
constexpr float kCountHold = 0.7f;
constexpr float kGoalDelay = 0.75f;
constexpr float kGoalEntrance = 0.45f;
constexpr float kGoalHold = 1;
constexpr float kGoalExit = 0.25f;
constexpr float kWipeHold = 1.2f;
constexpr Vec3 kVanished(0.1f, 0.1f, 1);

}  // namespace

Sequence Announcer::Say(std::string words, Colour colour) {
    announcement.Kill();
    // The killed line may have stopped half faded or scaled, so the new one starts from a known
    // look.
    centerAnnounceCanvasGroup->alpha = 0;
    centerAnnounceCanvasGroup->Object().localScale = Vec3(1);
    centerAnnounceText->SetText(std::move(words));
    centerAnnounceText->colour = colour;

    const Sequence line(*this);
    // Kept before the caller adds its steps, so that the next `Say` can cut this line short.
    announcement = line;
    return line;
}

void Announcer::Count(int value) {
    const bool isKickOff = value == 1;
    // Values without words are dropped before any sound; 1 needs no entry in `countDown`.
    if (!isKickOff && (value < 0 || value >= std::ssize(countDown))) return;
    (isKickOff ? kickOffSound : countSound)->Play();

    Group& group = *centerAnnounceCanvasGroup;
    SceneObject& words = group.Object();
    // 0.15 in, 0.7 held and 0.15 out make 1 s, so one count each second just fits.
    Say(isKickOff ? Term("KICK OFF!") : countDown[value], isKickOff ? ourColour : countColour)
        .Append(Fade(group, 1, kQuick))
        .Join(PunchScale(words, Vec3(1), kQuick))
        .AppendInterval(kCountHold)
        .Append(Fade(group, 0, kQuick))
        .Join(isKickOff ? Scale(words, kVanished, kQuick) : PunchScale(words, Vec3(1.5f), kQuick));
}

void Announcer::CelebrateGoal(bool isOurs) {
    if (isOurs) goalSound->Play();
    SetLight(false);
    Group& group = *centerAnnounceCanvasGroup;
    // The words are gone after 0.75 + 0.45 + 1 + 0.25 = 2.45 s, and the wipe follows.
    Say(Term("GOAL!!!"), isOurs ? ourColour : theirColour)
        .AppendInterval(kGoalDelay)
        .Append(Fade(group, 1, kGoalEntrance))
        .Join(PunchScale(group.Object(), Vec3(1), kGoalEntrance))
        .AppendInterval(kGoalHold)
        .Append(Fade(group, 0, kGoalExit))
        .OnComplete({this, &Announcer::Wipe});
}

void Announcer::Wipe() {
    centerAnnounceText->SetText("");
    SceneObject& logo = logoanim->Object();
    // The last wipe left it at 0.45.
    logo.localScale = Vec3(1);
    // The punch outlasts the fade it joins, so the exit is inserted at a fixed time: 2 * 0.15 +
    // 1.2 = 1.5 s, just when the cover in the sequence below has faded out.
    Sequence(*this)
        .AppendInterval(kQuick)
        .Append(Fade(*logoanim, 1, kQuick))
        .Join(PunchScale(logo, Vec3(1.1f), kGoalExit, 2))
        .Insert(2 * kQuick + kWipeHold, Fade(*logoanim, 0, kQuick))
        .Insert(2 * kQuick + kWipeHold, Scale(logo, Vec3(0.45f), kQuick));
    Sequence(*this)
        .Append(Fade(*fadescreen, 1, kQuick))
        .Join(Fade(*controls, 0, kQuick))
        .AppendCallback({this, [this] { SetLight(true); }})
        .AppendInterval(kWipeHold)
        .Append(Fade(*fadescreen, 0, kQuick))
        .Join(Fade(*controls, 1, kQuick));
}

void Announcer::SetLight(bool on) {
    if (effectsLight) effectsLight->SetActive(on);
}

}  // namespace vandoria

/*
 * Draws the clock, scores, super meters and hot-ball badge of the frame it is given. Texts and
 * meters are written on each call, while the music, the last seconds and the badge react only when
 * their value differs from the remembered one. That keeps repeated calls from restarting the
 * animations.
 */
#include "match/hud/Scoreboard.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/sound/SoundManager.h"
#include "simulation/state/Frame.h"

namespace vandoria {
namespace {

/// The music is paced for a match of this length, whatever the real one is.
constexpr float kMusicSeconds = 150;
constexpr float kMusicSteps = 5;
constexpr int kLastSeconds = 10;
constexpr float kMatchOverSeconds = 2;
constexpr float kPunchTime = 0.25f;
constexpr float kBadgeFadeTime = 0.15f;
constexpr std::array kComboValues{2, 4, 8, 16, 20};

}  // namespace

void Scoreboard::Show(const sim::Frame& frame, const sim::Side& localSide, const sim::Side& remoteSide) {
    const float timeLeft = frame.TimeLeft.ToFloat();
    // Rounded down and kept from going below zero: 9.7 seconds show as 00:09, and -0.3 as 00:00.
    const int secs = std::max(frame.TimeLeft.Floor(), 0);
    PaceMusic(timeLeft);
    CallOutSeconds(secs, frame.InPlay());
    matchTimer->SetText(fmt::format("{:02}:{:02}", secs / 60, secs % 60));
    ShowSide(local, localSide);
    ShowSide(remote, remoteSide);
    ShowCombo(frame.ball.hotValue);
}

void Scoreboard::ShowSide(const SideDisplay& display, const sim::Side& side) {
    display.score->SetText(std::to_string(side.Score));
    display.super->SetValue(side.Super.ToFloat());
}

void Scoreboard::PaceMusic(float timeLeft) {
    // Each step lasts 150 / 5 = 30 seconds. With 100 seconds left, (1 - 100 / 150) * 5 is about
    // 1.67, so step 1; at 0 it is step 5. More than 150 seconds left gives a negative step.
    const int step = static_cast<int>(std::floor((1 - timeLeft / kMusicSeconds) * kMusicSteps));
    if (std::exchange(lastbgm, step) != step)
        SoundManager::Instance()->SetParamBGM("mx_progression", static_cast<float>(step));
}

void Scoreboard::CallOutSeconds(int secs, bool inPlay) {
    if (secs > kLastSeconds || !inPlay) return endseconds->SetText("");
    if (std::exchange(oldsecs, secs) == secs) return;

    SceneObject& label = endseconds->Object();
    numbertween.Kill();
    // A killed punch can leave the label at any size, so the next one starts from the normal
    // scale.
    label.localScale = Vec3(1);
    endseconds->SetText(secs > 0 ? std::to_string(secs) : Term("Match Over!"));
    Sequence callOut(*this);
    callOut.Append(PunchScale(label, Vec3(1), kPunchTime, 2));
    if (secs == 0) {
        callOut.AppendInterval(kMatchOverSeconds).Append(PunchScale(label, Vec3(1), kPunchTime));
        callOut.AppendCallback({this, [this] { endseconds->SetText(""); }});
    }
    numbertween = callOut;
}

void Scoreboard::ShowCombo(int hotness) {
    if (std::exchange(currentBall, hotness) == hotness) return;
    // Both running tweens have to go before the reset, or they would write over it. A value of 0
    // or 1 then leaves the badge invisible.
    comboScale.Kill();
    KillTweens(*comboImage);
    comboImage->Object().localScale = Vec3(1);
    comboImage->colour = WithAlpha(kWhite, 0);
    if (hotness <= 1) return;

    // The place in the table picks the sprite: 8 is at index 2, so comboSprite[2]. Both arrays
    // must keep the same order. A value not listed keeps the previous picture.
    const auto known = std::ranges::find(kComboValues, hotness);
    if (known != kComboValues.end()) comboImage->texture = comboSprite[known - kComboValues.begin()];
    Fade(*comboImage, 1, kBadgeFadeTime);
    comboScale = PunchScale(comboImage->Object(), Vec3(1.5f), kPunchTime).SetDelay(0.05f);
}

}  // namespace vandoria

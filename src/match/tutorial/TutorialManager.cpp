/*
 * Walks the player through the tutorial as the simulation announces its steps. Each step's event
 * starts a coroutine that looks up the lesson, lets the old message go, and then teaches: it
 * reports progress, moves the glove, lights a glow, sets the text and opens the dialog. A tap or a
 * key closes the dialog through `Hide`, which reads the time that the last step stamped. Once a
 * skip is under way, new steps are no longer taught.
 */
#include "match/tutorial/TutorialManager.h"

#include <algorithm>

#include "analytics/DevToDevManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/hud/InGameUI.h"
#include "match/runner/MatchEvents.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {

using Bus = GameEventsManager;
using sim::TutorialState;

// One row of the table in `TutorialAdvance`, found by its `step`.
struct TutorialManager::Lesson {
    static constexpr int kNone = -1;

    TutorialState step;
    /// Reports the step that has just been finished.
    Event<> Bus::*report;
    /// A term, or the words themselves; with neither the last message stays.
    std::string_view words;
    // An index into `targetGlove`; `kNone` puts the glove away.
    int glove = kNone;
    // An index into `glows`; `kNone` fades them all out.
    int glow = kNone;
    float fontSize = 50;
};

namespace {

constexpr float kMotionTime = 0.33f;
constexpr float kOverlayFadeTime = 0.1f;
constexpr float kVoiceDelay = 1;
constexpr float kTalkSeconds = 1.5f;

}  // namespace

void TutorialManager::OnEnable() {
    MatchEvents::Subscribe(this, &TutorialManager::OnTutStepAdv);
}

void TutorialManager::OnDisable() {
    MatchEvents::UnsubscribeAll(this);
}

// For a player at the keyboard, to whom a key is what a tap is.
void TutorialManager::Update() {
    if (isOpen && Service<Keyboard>().AnyKeyWentDown()) Hide();
}

void TutorialManager::OnTutStepAdv(const sim::EventTutorialStep& callback) {
    // Restarts the grace period in `Hide`, so that a tap meant for the old message does not close
    // the new one: 0.2 seconds after a step it is still ignored, after 0.4 it counts.
    lastshown = Time::Now();
    if (!skipping) Run(TutorialAdvance(callback.tstate));
}

Task TutorialManager::TutorialAdvance(TutorialState step) {
    static constexpr Lesson kLessons[] = {
        {TutorialState::Greetings, &Bus::OnTutorialStart, "LocalizationI2/Tutorial1"},
        {TutorialState::Move, &Bus::OnGreetingsCompleted, "LocalizationI2/Tutorial2", 0, 0},
        {TutorialState::Pass, &Bus::OnMoveCompleted, "LocalizationI2/Tutorial3", 1, 1},
        {TutorialState::Shoot, &Bus::OnPassCompleted, "LocalizationI2/Tutorial4", 2, 2},
        {TutorialState::BlockOpp, &Bus::OnShootCompleted,
         "Oh no! Your opponent took the ball! Run after him, move toward the ball and steal it back!", 3},
        {TutorialState::Slide, &Bus::OnBlockCompleted,
         "Tap the <color=#0DA1D3>'SLIDE BUTTON'</color> button to knock down an opponent.", 1, 1},
        {TutorialState::Super, &Bus::OnSlideCompleted, "LocalizationI2/Tutorial5", 4, 2, 45},
        {TutorialState::FreePlay, &Bus::OnSuperCompleted, ""},
        {TutorialState::End, &Bus::OnTutorialCompleted, "LocalizationI2/Tutorial6"},
    };
    const Lesson* const lesson = std::ranges::find(kLessons, step, &Lesson::step);
    // A step without a lesson only opens the dialog, with the words it had before, and reports
    // nothing.
    if (lesson == std::end(kLessons)) co_return Open();

    if (lesson->words.empty()) {
        co_await Seconds(waittime / 2);
    } else if (step != TutorialState::Greetings) {
        // The old words stay for the first half of the wait and the box is empty for the second,
        // so with the default `waittime` the new ones come after about 0.33 seconds. The greeting
        // has nothing to replace and does not wait.
        frame->SetTrigger("Talk");
        co_await Seconds(waittime / 2);
        message->SetText("");
        co_await Seconds(waittime / 2);
    }
    Teach(*lesson);
}

// The report is a pointer to a member of the event bus, so the table can name the event and it is
// raised here on the live instance. A lesson without words changes neither the text nor the voice.
void TutorialManager::Teach(const Lesson& lesson) {
    ((*Bus::Instance()).*lesson.report)();
    PointAt(lesson.glove);
    Highlight(lesson.glow);
    if (!lesson.words.empty()) {
        message->style.size = lesson.fontSize;
        message->SetText(Translate(lesson.words));
        After(kVoiceDelay, {this, &TutorialManager::VoiceTalk});
    }
    Open();
}

void TutorialManager::VoiceTalk() {
    trainer->SetBool("Talk", true);
    voice->Play();
    After(kTalkSeconds, {this, [this] { trainer->SetBool("Talk", false); }});
}

void TutorialManager::Open() {
    // An open dialog is left as it is, so a lesson that arrives meanwhile changes only the
    // contents.
    if (std::exchange(isOpen, true)) return;
    // A fade-out still running would switch the overlay off at its end, under a dialog that has
    // just opened.
    KillTweens(*bgoverlay);
    bgoverlay->Object().SetActive(true);
    Fade(*bgoverlay, 1, kMotionTime);
    frame->SetBool("Showing", true);
}

void TutorialManager::Hide(bool force) {
    if (!force && Time::Now() - lastshown < kMotionTime) return;
    isOpen = false;
    frame->SetBool("Showing", false);
    KillTweens(*bgoverlay);
    Fade(*bgoverlay, 0, kOverlayFadeTime).OnComplete({this, [this] { bgoverlay->Object().SetActive(false); }});
}

// `pointing` is kept apart from `standingAside`, so the glove comes back by itself if the current
// lesson still has a use for it.
void TutorialManager::StandAside(bool aside) {
    standingAside = aside;
    glove->Object().SetActive(pointing && !standingAside);
}

void TutorialManager::PointAt(int index) {
    pointing = index != Lesson::kNone;
    glove->Object().SetActive(pointing && !standingAside);
    if (index == Lesson::kNone) return;
    KillTweens(*glove);
    // The glove slides over from wherever it was last, and `at` throws for an index past the five
    // targets.
    MoveOnScreen(*glove, targetGlove.at(index)->ScreenPosition(), kMotionTime);
}

void TutorialManager::Highlight(int index) {
    // Every glow is visited, so the one from the previous lesson goes out. An index of -1 matches
    // none.
    for (int i = 0; i < std::ssize(glows); ++i) {
        Graphic& glow = *glows[i];
        KillTweens(glow);
        Tween fade = Fade(glow, i == index ? 1 : 0, kMotionTime);
        if (i != index) continue;
        // Once fully lit, the glow swings between full and half strength, 0.66 seconds each way,
        // until the next lesson kills the tween.
        fade.OnComplete({&glow, [&glow] { Fade(glow, 0.5f, 2 * kMotionTime).SetLoops(Tween::kForever, Loop::Yoyo); }});
    }
}

void TutorialManager::Skip(bool offerAccount) {
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    session.promptRegistration = offerAccount;
    // The user data is checked first, so a press without it does not set `skipping`. A second
    // press during the submission stops here, though its choice about the account page has already
    // been stored.
    if (!session.UserData || std::exchange(skipping, true)) return;

    const auto leave = [] {
        DevToDevManager::Instance()->SkipTutorial();
        InGameUI::Instance()->EndMatch();
    };
    // A failure clears the flag, so the lessons go on and the player can try again.
    session.UserData->SubmitTutorialComplete({this, leave}, {this, [this] { skipping = false; }});
}

}  // namespace vandoria

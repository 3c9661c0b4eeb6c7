/*
 * Builds the page of the training path: a row of level cards, a narrator with a speech bubble, and
 * the button that starts a round. BuildTrainingBattlePage creates the backdrops first, so that the
 * rest lies over them, and then passes the page to AddPath and AddCoach, which store what they
 * make in the fields of TrainingBattlePage. AddPath turns each Stop into a HeroPathLevelInfo with
 * its pictures and two scripts. AddCoach wires two animators, one for the mood of the face and one
 * for speaking a line.
 */
#include <fmt/core.h>

#include "platform/engine/animation/Animator.h"
#include "platform/ui/layout/Callout.h"
#include "platform/ui/layout/Mask.h"
#include "progression/heropath/NarratorVoice.h"
#include "progression/heropath/TrainingBattlePage.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {

using namespace Theme;

namespace {

using HeroPath = PageBuilder<TrainingBattlePage>;

constexpr float kSecondsForALine = 10;
constexpr float kCoachSize = 512;

struct Stop {
    const char* title;
    const char* art;
    /// None at the graduation.
    const char* stadium;
};

// The place in this list is the index that WriteScripts puts into the names of the terms, so
// moving or inserting a stop gives the ones after it other texts.
constexpr Stop kStops[] = {{"City", "backdrops/day", "CityStadium_Game"},
                           {"Beach", "backdrops/sunset", "BeachStadium_Game"},
                           {"Night", "backdrops/night", "NightStadium_Game"},
                           {"Go pro", "backdrops/graduation", ""}};

// Mixes cues such as kShowRays with the terms of spoken lines in one ordered list. It reads
// nameOfTheStadium to pick the venue, so the level must have its stadium before the call.
void WriteScripts(HeroPathLevelInfo& level, int index) {
    using Info = HeroPathLevelInfo;
    const auto line = [index](std::string_view name) {
        // For index 0 and "Greeting" this gives the prefix followed by HeroPath0Greeting.
        return fmt::format("{}HeroPath{}{}", kTermPrefix, index, name);
    };
    const char* const venue = level.nameOfTheStadium.empty() ? Info::kShowRays : Info::kShowStadium;
    level.positiveDialogues = {Info::kShowRays, line("Greeting"), Info::kPlayWon, venue, line("Task")};
    // The term for a defeat has no index, so one text serves every stop.
    level.negativeDialogues = {venue, Info::kPlayLost, fmt::format("{}HeroPathLost", kTermPrefix), Info::kPlayWon,
                               line("Task")};
    level.dialoguesDelay = kSecondsForALine;
}

HeroPathLevelInfo AddStop(const Node& path, const Stop& stop, int index) {
    const Piece<Shape> card = path.Panel(kRaised).Named("Level").Size(360, 304);
    card.And<Entrance>(Entrance::Kind::Pop, 0.08f * static_cast<float>(index + 1));
    // The 76 at the bottom leave room for the title, which is 64 high and sits 8 above the edge of
    // the card.
    const Box window = card.Child("Window").Fill({12, 12, 12, 76}).And<Mask>(22);

    HeroPathLevelInfo level{.stadiumImage = Art(stop.art), .nameOfTheStadium = stop.stadium};
    level.lockedLevelImage = window.Child("Locked").With<Image>(level.stadiumImage);
    level.lockedLevelImage->colour = Rgb(0x2A3268);
    window.Picture(Art("icons/lock")).Size(128, 128).At(Anchor::kCentre);
    // Holds the same picture as the locked one, untinted. It starts fully transparent, so the dark
    // picture and the lock stay visible until its alpha is raised.
    level.unlockedLevelImage = window.Child("Unlocked").With<Image>(level.stadiumImage);
    level.unlockedLevelImage->colour.a = 0;

    card.Headline(Term(stop.title), 44).Size(320, 64).At(Anchor::kBottom, {0, 8});
    const Piece<Shape> disc = card.Plate(Pill(kSky)).Size(72, 72).At(Anchor::kTopLeft, {-16, 16});
    disc.Headline(*stop.stadium ? std::to_string(index + 1) : Icons::kStar, 40);
    WriteScripts(level, index);
    return level;
}

void AddPath(const HeroPath& page) {
    const Box path = page.Row({.gap = 24}).Named("Path").At(Anchor::kCentre, {0, 200});
    for (int index = 0; const Stop& stop : kStops) {
        // An arrow goes before each stop but the first, so four stops get three arrows. The index
        // rises only after AddStop has received it, so the first card gets 0 and shows 1.
        if (index > 0) path.Icon(Icons::kNext, 56, kAction).Width(48);
        page->levelInfo.push_back(AddStop(path, stop, index++));
    }
}

/// He looks happy until a line has sunk in, and then proud or stern for a while.
Animator& AnimateMood(const Piece<Image>& face) {
    Image& picture = *face;
    Animator& animator = *face.With<Animator>();
    const auto show = [&picture](float mood) {
        picture.texture = Art(mood > 0 ? "coach/proud" : mood < 0 ? "coach/stern" : "coach/happy");
    };
    const Channel mood = animator.Bind(0, {&picture, show});
    AnimatorLayer& layer = animator.Layer();
    layer.AddState("Calm", {});
    for (const auto& [name, state] : {std::pair("Pleased", 1), {"Cross", -1}}) {
        layer.AddState(name, Clip{.duration = 3}.Keys(mood, {{0, static_cast<float>(state)}}));
        // Needs the trigger and a matching State together: Advance with State 1 leads to Pleased,
        // sets the mood to 1 and shows the proud face. With State 0 neither transition fires.
        layer.AddTransition({.to = name, .when = {Condition::Trigger("Advance"), Condition::Is("State", state)}});
        layer.AddTransition({.from = name, .to = "Calm", .exitTime = 1});
    }
    return animator;
}

/// One clip, which says a line: the bubble pops and his mouth opens twice.
Animator& AnimateSpeech(const Node& coach, Image& face, Image& openMouth, const Node& bubble) {
    Animator& animator = *coach.With<Animator>();
    // Swaps two pictures instead of textures, so one of them is enabled at a time and the texture
    // that the mood has chosen for the face stays untouched.
    const auto show = [&face, &openMouth](float open) {
        openMouth.SetEnabled(open > 0.5f);
        face.SetEnabled(open <= 0.5f);
    };
    Clip say{.duration = 0.72f};
    // The value peaks at 0.18 and 0.54 seconds and is back at 0 by 0.36 and 0.72, and the mouth
    // counts as open above 0.5.
    say.Keys(animator.Bind(0, {&face, show}), {{0, 0}, {0.18f, 1}, {0.36f, 0}, {0.54f, 1}, {0.72f, 0}});
    say.Keys(animator.BindScale(bubble.Object()), {{0, Vec3(0.9f)}, {0.25f, Vec3(1), Ease::OutBack}});
    say.At(0.05f, {&face, [] { SoundManager::Instance()->PlayOneShot(Sounds::kCoachVoice); }});
    animator.Layer().AddState("Say", say);
    return animator;
}

void AddCoach(const HeroPath& page) {
    const Box bubble = page.Child("Bubble").Size(1280, 232).At(Anchor::kBottomLeft, {kCoachSize + 48, 208});
    // A square turned by 45 degrees, added before the bubble so that the bubble covers it except
    // for the corner that points at the coach.
    bubble.Plate({.radius = 8, .fill = kNight}).Size(72, 72).At(Anchor::kLeft, {-28, 0}).Tilted(45);
    bubble.Plate(SpeechBubble()).With<Callout>();
    page->dialogueText = bubble.Sentence("", 46, kNight).Literal().Aligned(Align::Start).Fill({56, 24});
    const Piece<Text> prompt = bubble.Badge(Term("Tap to continue"), kSky).At(Anchor::kBottomRight, {-48, -24});
    page->tapPrompt = prompt.And<Pulse>().Hidden().Object();

    const Box coach = page.Child("Coach").Size(kCoachSize, kCoachSize).At(Anchor::kBottomLeft, {24, -4});
    const Piece<Image> face = coach.Picture(Art("coach/happy"));
    page->narratorVoice = face.With<NarratorVoice>();
    page->narratorVoice->animator = AnimateMood(face);
    page->marvekDialoguesAnimator = AnimateSpeech(coach, *face, *coach.Picture(Art("coach/shouting")), bubble);
}

}  // namespace

void BuildTrainingBattlePage(const Node& pages) {
    const HeroPath page(pages, "TrainingBattlePage");
    page->raysBackground = page.Backdrop(Scenery::Celebration).Object();
    const Box stadium = page.Backdrop(Scenery::Day).Hidden();
    page->stadiumBackground = stadium.Object();
    // The backdrop is already hidden here, so the search has to include inactive objects to find
    // its image.
    page->pageStadiumImage = stadium.Object().GetInChildren<Image>(Inactive::Include);
    stadium.Plate({.fill = WithAlpha(kNight, 0.45f), .fillBottom = WithAlpha(kNight, 0.1f)});

    page.Header(Term("Hero path"));
    AddPath(page);
    AddCoach(page);
    const Piece<ButtonExt> play = page.Actions().PrimaryButton("Play", Term("Kick off")).And<Pulse>();
    page->playButton = play.OnClick(page, &TrainingBattlePage::PlayCurrentRound).Object();
}

}  // namespace vandoria

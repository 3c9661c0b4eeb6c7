/*
 * Runs the game frame by frame under a caller's control. Input methods hand events to the game and
 * run a frame so that they take effect, waits run frames until a condition holds, and queries read
 * the UI as it stands. In simulated mode each frame is a sixtieth of a second and replies are
 * awaited first; in real mode the pacer sets the length. Drawing happens only for a screenshot or
 * while the screen is being copied.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Strings.h"
#include "platform/device/Window.h"
#include "platform/device/services/DeepLinks.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/render/Pictures.h"
#include "platform/render/Renderer.h"
#include "scenes/shell/SceneList.h"
#include "shell/consent/ConsentClient.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/pages/PagesManager.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {
namespace {

using enum InputEvent::Kind;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr double kWaitLimit = 300;
constexpr int kDragSteps = 12;
/// Looking at every widget takes longer than a frame does, so a wait that needs it looks only this often.
constexpr int kFramesBetweenLooks = 6;

bool IsLoading() {
    const Ref<ExtSceneManager> scenes = ExtSceneManager::IfExists();
    return scenes && scenes->loadingScreen && scenes->loadingScreen->IsShown();
}

// Empty under the loading screen even if a page is current, so waiting for a page also waits for
// loading to finish.
std::string ShownPage() {
    const Ref<Page> page = PagesManager::Exist() ? PagesManager::Instance()->GetCurrent() : nullptr;
    return page && page->IsLive() && !IsLoading() ? page->Name() : "";
}

std::string ShownPopUp() {
    const Ref<DefaultPopUp> popUp = PopUpManager::Exist() ? PopUpManager::Instance()->CurrentPopUp : nullptr;
    return popUp ? popUp->Name() : "";
}

// Counts only controls that can be tapped now. For `Name#2` the count starts at 2, the first
// `Name` lowers it to 1 and the second to 0, which is the match. A suffix that is no number starts
// at 0, drops below it and matches nothing by count. A control whose full name equals the text
// matches at once.
std::optional<Vec2> TapPoint(const std::string& name) {
    const std::vector<std::string> pieces = Split(name, '#');
    int remaining = pieces.size() == 2 ? ParseInt(pieces[1]).value_or(0) : 1;
    for (const TappableControl& control : Service<UiSystem>().TappableControls()) {
        if (control.name == name || (control.name == pieces[0] && --remaining == 0)) return control.tapPoint;
    }
    return std::nullopt;
}

bool IsCopyingScreen() {
    const RendererData* const data = FindService<RendererData>();
    const ScreenCopyPass* const pass = data ? data->ScreenCopy() : nullptr;
    return pass && pass->isActive;
}

bool IsTimeToLook() {
    return Time::Frame() % kFramesBetweenLooks == 0;
}

}  // namespace

// Members are built in order and destroyed in reverse, so the renderer comes after its window and
// goes before it.
struct Driver::Screen {
    device::Window window;
    render::Renderer renderer;
};

// `simulatedTime` and `opener` are handed to the game here, so they must stay declared before it
// in the class.
Driver::Driver(const GameOptions& options, Clock clock, uint64_t seed, const std::function<void()>& start)
    : options(options),
      clock(clock),
      game(options, {clock == Clock::Real ? WallClock::System() : simulatedTime, opener, seed}) {
    if (clock == Clock::Real) UseRealClock();
    start ? start() : Service<Scenes>().LoadNow(kBootScene);
}

// Defaulted here, where `Screen` is complete, because the `unique_ptr` needs the full type to
// delete it.
Driver::~Driver() = default;

void Driver::UseRealClock() {
    clock = Clock::Real;
    soundOutput = audio::AudioOutput::OpenSilent(Service<audio::Mixer>());
}

void Driver::RunFrame() {
    if (game.WantsToQuit()) throw std::runtime_error("the game has quit");
    // Keys go in before the frame runs, so the game sees them in this frame and not the next.
    autoplayer.Play(game);
    const float seconds = clock == Clock::Real ? pacer.AwaitNextFrame() : kFrameSeconds;
    if (clock == Clock::Simulated) {
        game.AwaitReplies();
        // In simulated mode the mixer is moved on by hand, in step with the frame; in real mode
        // the silent output is opened on it instead.
        Service<audio::Mixer>().Advance(seconds);
    }
    // Advanced in real mode too: after a switch by `UseRealClock` the game still reads this clock.
    // A simulated frame adds 16667 microseconds.
    simulatedTime.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(seconds)));
    game.RunFrame(seconds);
    // A live stream sends what the screen shows, so the screen is drawn for as long as one runs.
    if (IsCopyingScreen()) DrawScreen();
}

void Driver::Run(double seconds) {
    // Whole frames only: half a simulated second takes about 30, and zero seconds runs none.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tested before the first frame and again before the deadline counts, so one
    // that already holds costs no frame, and one met by the last frame still succeeds.
    for (const double deadline = Time::Now() + kWaitLimit; !condition(); RunFrame()) {
        if (Time::Now() < deadline) continue;
        throw std::runtime_error(fmt::format("waited in vain for {} (scene '{}', page '{}', pop-up '{}')", what,
                                             Service<Scenes>().Active().name, ShownPage(), ShownPopUp()));
    }
}

void Driver::WaitForLogin() {
    WaitUntil([] { return PlayFabAuthManager::Exist() && PlayFabAuthManager::Instance()->UserData; }, "the login");
}

// Needs a finished login, since the session and its `UserData` are used unchecked.
void Driver::NamePlayer(const std::string& name) {
    // The first login writes defaults, which must not overtake what is written here.
    Run(0.5);
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    session->SetDisplayName(name);
    session->UserData->SubmitAgeAtOnBoarding(30);
    // Gives the writes made above some frames to go out before the caller moves on.
    Run(0.5);
}

void Driver::MakeVeteran() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    session->UserData->SubmitTutorialComplete();
    session->AdvanceLevel();
    ConsentClient::Instance().Answer({});
    // `AdvanceLevel` need not show its result at once, so frames run until the session has a level
    // above zero.
    WaitUntil([&] { return session->level > 0; }, "the level");
}

void Driver::WaitForPage(const std::string& name) {
    WaitUntil([&] { return ShownPage() == name; }, "the page " + name);
}

void Driver::WaitForScene(const std::string& name) {
    WaitUntil([&] { return Service<Scenes>().Active().name == name && !IsLoading(); }, "the scene " + name);
}

void Driver::WaitForText(const std::string& text) {
    // The first look is immediate, whatever the frame number. After that `IsTimeToLook` stands
    // first in the condition, so the costly search is skipped on five frames out of six.
    if (!ShowsText(text)) WaitUntil([&] { return IsTimeToLook() && ShowsText(text); }, "the text " + text);
}

void Driver::WaitForControl(const std::string& name) {
    if (!CanTap(name)) WaitUntil([&] { return IsTimeToLook() && CanTap(name); }, "the control " + name);
}

Sight Driver::See() const {
    const UiSystem& ui = Service<UiSystem>();
    // Filled by position, so the order here must follow the order of the fields in `Sight`.
    return {Time::Now(),       Service<Scenes>().Active().name, ShownPage(),       ShownPopUp(),
            ui.VisibleTexts(), ui.TappableControls(),           ui.ShownCallouts()};
}

bool Driver::ShowsText(const std::string& text) const {
    return std::ranges::any_of(Service<UiSystem>().VisibleTexts(),
                               [&](const auto& shown) { return Contains(shown, text); });
}

bool Driver::CanTap(const std::string& name) const {
    return TapPoint(name).has_value();
}

// Costs one frame per event, so the game has acted on it by the time this returns.
void Driver::Send(InputEvent event) {
    game.Handle(std::move(event));
    RunFrame();
}

// Looks once and does not wait; a control that is still on its way in needs `WaitForControl`
// first.
void Driver::Tap(const std::string& name) {
    const std::optional<Vec2> point = TapPoint(name);
    if (!point)
        throw std::runtime_error(fmt::format("no control named {} can be tapped on page '{}'", name, ShownPage()));
    Tap(*point);
}

// Both halves fall in one frame, so that a control that is on the move cannot slip away between them.
void Driver::Tap(Vec2 point) {
    game.Handle({PointerDown, point.x, point.y});
    Send({PointerUp, point.x, point.y});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send({PointerDown, from.x, from.y});
    // Starting at 1 makes the last move land exactly on `to`: a drag from 0 to 120 moves by 10 a
    // step. With the press and the release it takes 14 frames.
    for (int step = 1; step <= kDragSteps; ++step) {
        const Vec2 point = Lerp(from, to, static_cast<float>(step) / kDragSteps);
        Send({PointerMove, point.x, point.y});
    }
    Send({PointerUp, to.x, to.y});
}

void Driver::Type(const std::string& text) {
    Send({.kind = InputEvent::Kind::Text, .text = text});
}

void Driver::Key(const std::string& name, bool down) {
    // Names are lowered to match the form the autoplayer sends, such as `return`.
    Send({.kind = down ? KeyDown : KeyUp, .text = ToLower(name)});
}

void Driver::OpenLink(const std::string& url) {
    Service<device::DeepLinks>().onActivated(url);
    RunFrame();
}

void Driver::SetFocus(bool focused) {
    Send({focused ? FocusGained : FocusLost});
}

void Driver::Shoot(const std::string& pngPath) {
    // Draws the present state without running a frame, so a screenshot does not move the game's
    // time. It also makes `screen`, which the next line relies on.
    DrawScreen();
    render::WritePng(screen->renderer.ReadFrame(), pngPath);
}

void Driver::DrawScreen() {
    if (!screen) {
        screen.reset(new Screen{device::Window({.width = options.width, .height = options.height, .offscreen = true})});
    }
    screen->renderer.Draw(options.width, options.height);
}

}  // namespace vandoria

/*
 * Owns the engine's services and drives them one frame at a time. The constructor registers each
 * service in `slots`, keyed by type, where `Service` and `Static` find it through `Current`.
 * `RunFrame` sets the clock first and then calls the services in a fixed order. The clock and the
 * pointer to the running engine are shared by the whole process, and only the posted callbacks are
 * guarded by a lock.
 */
#include "platform/engine/Engine.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "platform/engine/services/Preferences.h"
#include "platform/engine/time/TaskScheduler.h"
#include "platform/engine/time/TweenPlayer.h"

namespace vandoria {
namespace {

struct FrameClock {
    double now = 0;
    float delta = 0;
    int64_t frame = 0;
};

Engine* current = nullptr;
FrameClock frameClock;

}  // namespace

struct Engine::State {
    Random random;
    Preferences preferences;
    Localizer localizer{AssetPath("translations/en")};
    Keyboard keyboard;
    Templates templates;
    World world;
    Scenes scenes{world};
    TaskScheduler tasks;
    TweenPlayer tweens;
    std::map<std::type_index, std::shared_ptr<void>> slots;

    std::mutex postedMutex;
    std::vector<Callback<>> posted;
    bool focused = true;
    bool quitRequested = false;
};

Engine::Engine(const WallClock& clock, uint64_t randomSeed, const std::string& preferencesFile)
    : state(new State{Random(randomSeed), Preferences(preferencesFile)}) {
    // When this throws, the new `state` is freed and the engine already running stays current.
    if (current) throw std::logic_error("an engine is running already");
    current = this;
    frameClock = {};

    Provide<WallClock const>(clock);
    Provide<Random>(state->random);
    Provide<Preferences>(state->preferences);
    Provide<Localizer>(state->localizer);
    Provide<Keyboard>(state->keyboard);
    Provide<Templates>(state->templates);
    Provide<World>(state->world);
    Provide<Scenes>(state->scenes);
    Provide<TaskScheduler>(state->tasks);
    Provide<TweenPlayer>(state->tweens);
}

Engine::~Engine() {
    onQuit();
    // Preferences are saved after this, so that what objects set while being destroyed is kept
    // too.
    state->world.DestroyEverything();
    state->preferences.Save();
    // `reset` empties the pointer before it deletes, so `Current` throws for anything that asks
    // for the engine during this step.
    state.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current || !current->state) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RunFrame(float seconds) {
    // From the start, two frames of 0.5 seconds give a time of 1, a delta of 0.5 and frame 2.
    frameClock = {frameClock.now + seconds, seconds, frameClock.frame + 1};
    onFrameStart();
    RunPosted();
    state->scenes.AdvanceLoads();
    state->world.Update();
    state->tasks.Resume();
    state->tweens.Advance(seconds);
    state->world.LateUpdate();
    state->world.CollectDestroyed();
    onFrameEnd();
    state->keyboard.EndFrame();
    state->preferences.Save();
}

void Engine::Post(Callback<> callback) {
    const std::scoped_lock lock(state->postedMutex);
    state->posted.push_back(std::move(callback));
}

void Engine::RunPosted() {
    std::unique_lock lock(state->postedMutex);
    // Taken out and unlocked before the calls, so that a callback may post again without a
    // deadlock; what it posts runs in the next frame.
    const std::vector<Callback<>> due = std::exchange(state->posted, {});
    lock.unlock();
    for (const Callback<>& callback : due) callback();
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(state->focused, focused) != focused) onFocusChanged(focused);
}

bool Engine::HasFocus() const {
    return state->focused;
}

void Engine::RequestQuit() {
    state->quitRequested = true;
}

bool Engine::QuitRequested() const {
    return state->quitRequested;
}

std::shared_ptr<void>& Engine::Slot(const std::type_info& type) {
    // Makes an empty slot when the type has none. References to map elements stay valid as others
    // are added, so `Static` can hold one while it constructs a `T` that asks for other slots.
    return state->slots[type];
}

double Time::Now() {
    return frameClock.now;
}

float Time::Delta() {
    return frameClock.delta;
}

int64_t Time::Frame() {
    return frameClock.frame;
}

}  // namespace vandoria

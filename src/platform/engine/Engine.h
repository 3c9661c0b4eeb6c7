#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/Event.h"

namespace vandoria {

class WallClock;

/// Runs the scenes, frame by frame, on the main thread. One exists at a time, and the game reaches it, and all that
/// the program gave it, through the functions below.
///
/// A frame is: `onFrameStart`, posted callbacks, scene loads, first-frame hooks, updates, tasks, tweens, late updates,
/// destruction, `onFrameEnd`.
class Engine {
public:
    /// `preferencesFile` may be empty, and then nothing is kept. The clock must outlive the engine.
    Engine(const WallClock& clock, uint64_t randomSeed, const std::string& preferencesFile = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();

    void RunFrame(float seconds);

    /// Calls back at the start of the next frame. This alone may be called from any thread.
    void Post(Callback<> callback);

    /// Makes something of the program's, which must outlive the engine, available as `Service<T>()`.
    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        Slot(typeid(T)) = {std::shared_ptr<void>(), const_cast<std::remove_const_t<T>*>(&service)};
    }

    void SetFocus(bool focused);
    bool HasFocus() const;

    void RequestQuit();
    bool QuitRequested() const;

    /// Where input, replies and the match's ticks enter a frame.
    Event<> onFrameStart;
    Event<> onFrameEnd;
    Event<bool> onFocusChanged;
    /// Raised once, just before everything is destroyed.
    Event<> onQuit;

    /// The storage behind `Service` and `Static`.
    std::shared_ptr<void>& Slot(const std::type_info& type);

private:
    void RunPosted();

    struct State;
    std::unique_ptr<State> state;
};

/// What the program provided as a `T`, if anything. The engine itself provides `WallClock`, `Random`, `Preferences`,
/// `Localizer`, `Keyboard`, `Scenes` and `Templates`.
template <class T>
T* FindService() {
    return static_cast<T*>(Engine::Current().Slot(typeid(T)).get());
}

/// Throws when there is none.
template <class T>
T& Service() {
    T* const service = FindService<T>();
    if (!service) ThrowMissingReference(typeid(T*));
    return *service;
}

/// The one `T` of this run, made on first use. Use it in place of a static variable, so that a new engine starts clean.
template <class T>
T& Static() {
    std::shared_ptr<void>& slot = Engine::Current().Slot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

/// The frame clock. It stands still during a frame.
namespace Time {

/// Seconds since the start.
double Now();
/// Seconds since the previous frame.
float Delta();
int64_t Frame();

}  // namespace Time
}  // namespace vandoria

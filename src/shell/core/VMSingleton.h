#pragma once

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Names the template that a manager is made from: `static constexpr PrefabAttribute kPrefab{"Managers/X"};`.
struct PrefabAttribute {
    /// Empty for a template that is named after the type.
    std::string_view Name;
};

/// The part of `VMSingleton` that is the same for every type.
class Manager : public Component {
public:
    /// Whether its object outlives scene loads. It is read right after `OnAwake`.
    bool isPersistent = false;

protected:
    struct Registration {
        Ref<Manager> instance;
        /// Set while the registered manager has been destroyed and no other has started.
        bool isApplicationQuit = false;
    };

    /// How to come by a manager of one type.
    struct Source {
        const std::type_info& type;
        std::optional<PrefabAttribute> prefab;
        Manager* (*find)();
        void (*add)(SceneObject&);
    };

    explicit Manager(Registration& registration) : registration(registration) {}

    static Manager* Obtain(Registration& registration, const Source& source);

    /// The start-up hook. It runs once, and only for the manager that is registered.
    virtual void OnAwake() {}
    /// Runs when the object is destroyed. Listeners go with their owner anyway, so few managers need it.
    virtual void UnsubscribeAll() {}

    /// Destroys its object and does not wait for the end of the frame to let go of the registration and its callbacks.
    void DestroyImmediately();

    void OnCreate() final;
    void OnDestroy() override;

private:
    static void Create(const Source& source);
    void Register();

    Registration& registration;
    bool doNotAwake = false;
};

/// Base of the managers, of which there is one for each type. A later object of the same type destroys itself.
/// Managers belong to the main thread.
template <class T>
class VMSingleton : public Manager {
public:
    /// The registered manager; else an active one of the scene, one made from the type's `kPrefab`, or a bare one.
    /// Empty once the registered one has been destroyed, until another starts.
    static Ref<T> Instance() {
        Source source{
            typeid(T), {}, []() -> Manager* { return FindByType<T>(); }, [](SceneObject& on) { on.Add<T>(); }};
        if constexpr (requires { T::kPrefab; }) source.prefab = T::kPrefab;
        return static_cast<T*>(Obtain(Static<Slot>(), source));
    }

    /// The registered manager, without making one.
    static Ref<T> IfExists() { return static_cast<T*>(Static<Slot>().instance.Get()); }
    static bool Exist() { return static_cast<bool>(Static<Slot>().instance); }
    static bool IsDestroying() { return Static<Slot>().isApplicationQuit; }

protected:
    VMSingleton() : Manager(Static<Slot>()) {}

private:
    struct Slot : Registration {};
};

/// Hands the manager to `use` at once when it is registered, else in the first frame in which it is:
/// `Run(AwaitForRegistration<GameEventsManager>([this](auto& bus) { ... }))`.
template <class T>
Task AwaitForRegistration(std::function<void(T&)> use) {
    if (!T::Exist()) co_await Until(&T::Exist);
    use(*T::Instance());
}

}  // namespace vandoria

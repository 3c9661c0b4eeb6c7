#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"

namespace vandoria {

/// What an `Event` does that does not depend on its arguments.
class EventBase {
public:
    /// Removes one occurrence of that listener, the latest; nothing happens when there is none.
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        RemoveLatest(owner->Life(), KeyOf(method));
    }

    template <class Method>
    bool Contains(const Owner* owner, Method method) const {
        return Holds(owner->Life(), KeyOf(method));
    }

    /// Removes every listener of that owner, lambdas too.
    void RemoveAll(const Owner* owner);
    void Clear();
    bool HasListeners() const;

protected:
    struct Listener {
        Lifetime life;
        std::string key;  ///< The bytes of the member pointer; empty for a lambda.
    };

    template <class Handler>
    static std::string KeyOf(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
        } else {
            return {};
        }
    }

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Append(std::shared_ptr<Listener> listener);
    std::vector<std::shared_ptr<Listener>> Snapshot() const;

private:
    void RemoveLatest(const Lifetime& life, const std::string& key);
    bool Holds(const Lifetime& life, const std::string& key) const;

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A multicast event. Listeners run in the order in which they were added, twice when added twice, and go with their
/// owner. It may be changed while it is raised: a listener added then waits for the next time, a removed one is
/// skipped.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a method of the owner or a lambda.
    template <std::derived_from<Owner> T, class Handler>
    void Add(T* owner, Handler handler) {
        std::string key = KeyOf(handler);
        Add({owner, std::move(handler)}, std::move(key));
    }

    void Add(Callback<Args...> callback) { Add(std::move(callback), std::string()); }

    /// Adds the method unless it is listening already.
    template <std::derived_from<Owner> T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddUnique(T* owner, Method method) {
        if (!Contains(owner, method)) Add(owner, method);
    }

    void operator()(Args... args) const {
        for (const auto& listener : Snapshot()) {
            if (listener->life.IsAlive()) static_cast<const Call&>(*listener).callback(args...);
        }
    }

private:
    struct Call : Listener {
        Callback<Args...> callback;
    };

    void Add(Callback<Args...> callback, std::string key) {
        Append(std::shared_ptr<Listener>(new Call{{callback.Life(), std::move(key)}, std::move(callback)}));
    }
};

}  // namespace vandoria

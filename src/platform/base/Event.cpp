/*
 * Keeps the ordered list of listeners behind every `Event`, whatever its arguments. Removal only
 * empties a listener's `life`, so the list changes its size in `Append` alone.
 */
#include "platform/base/Event.h"

#include <algorithm>

namespace vandoria {

// A listener is removed by ending its lifetime, which a raise in progress sees too; `Append` sweeps up.

EventBase::~EventBase() = default;

void EventBase::Append(std::shared_ptr<Listener> listener) {
    std::erase_if(listeners, [](const auto& held) { return !held->life.IsAlive(); });
    listeners.push_back(std::move(listener));
}

// The copy shares ownership, so a raise can go on over it while a listener calls `Append`, which
// may move the list or sweep out an entry that is still running.
std::vector<std::shared_ptr<EventBase::Listener>> EventBase::Snapshot() const {
    return listeners;
}

void EventBase::RemoveLatest(const Lifetime& life, const std::string& key) {
    // The search runs from the back, so of two equal additions the earlier one keeps its place.
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(),
                                    [&](const auto& held) { return held->life == life && held->key == key; });
    if (found != listeners.rend()) (*found)->life = {};
}

void EventBase::RemoveAll(const Owner* owner) {
    for (const auto& held : listeners) {
        if (held->life == owner->Life()) held->life = {};
    }
}

void EventBase::Clear() {
    for (const auto& held : listeners) held->life = {};
}

bool EventBase::Holds(const Lifetime& life, const std::string& key) const {
    return std::ranges::any_of(listeners, [&](const auto& held) { return held->life == life && held->key == key; });
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& held) { return held->life.IsAlive(); });
}

}  // namespace vandoria

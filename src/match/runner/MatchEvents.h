#pragma once

#include "platform/base/Event.h"
#include "platform/engine/Engine.h"
#include "simulation/records/Events.h"

namespace vandoria {

/// Hands the running match's events to whoever shows them, each once. One may subscribe before there is a match.
class MatchEvents {
public:
    /// The handler's parameter says which event: `MatchEvents::Subscribe(this, &InGameUI::OnGoal)`.
    template <class T, class SimEvent>
    static void Subscribe(T* owner, void (T::*handler)(const SimEvent&)) {
        Subscribe<SimEvent>(owner, [owner, handler](const SimEvent& event) { (owner->*handler)(event); });
    }

    template <class SimEvent, class T, class Handler>
    static void Subscribe(T* owner, Handler handler) {
        Static<MatchEvents>().raised.Add(owner, [handler](const sim::Event& event) {
            if (const auto* wanted = std::get_if<SimEvent>(&event)) handler(*wanted);
        });
    }

    static void UnsubscribeAll(const Owner* owner) { Static<MatchEvents>().raised.RemoveAll(owner); }
    static void Raise(const sim::Event& event) { Static<MatchEvents>().raised(event); }

private:
    Event<const sim::Event&> raised;
};

}  // namespace vandoria

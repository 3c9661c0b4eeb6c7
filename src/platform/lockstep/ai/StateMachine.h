#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lockstep/ai/Agent.h"

namespace vandoria::lockstep {

/// A test that a transition waits for. `&&` and `||` stop early, as they do for bools: some tests draw at random.
template <class Context>
struct Decision {
    std::function<bool(Context&)> test;

    friend Decision operator!(Decision a) {
        return {[=](Context& context) { return !a.test(context); }};
    }
    friend Decision operator&&(Decision a, Decision b) {
        return {[=](Context& context) { return a.test(context) && b.test(context); }};
    }
    friend Decision operator||(Decision a, Decision b) {
        return {[=](Context& context) { return a.test(context) || b.test(context); }};
    }
};

/// A graph of nested states. It is read-only data that any number of agents share; the Context is whatever the game's
/// actions and decisions work on.
template <class Context>
class StateMachine {
public:
    using Action = std::function<void(Context&)>;

    struct Transition {
        /// With an event, it is tested only when that event is triggered.
        std::string_view on;
        Decision<Context> when;
        /// A state without children.
        std::string_view to;
    };

    struct State {
        std::string_view name;
        /// A parent's update actions and transitions come before those of its children.
        std::string_view parent;
        /// Run on entering, also from the state itself. A parent is entered only from outside.
        std::vector<Action> enter;
        std::vector<Action> update;
        /// The first that holds is taken.
        std::vector<Transition> transitions;
    };

    /// Parents come before their children. Throws std::invalid_argument for a name that no state has.
    StateMachine(std::string_view start, std::vector<State> graph) : states(std::move(graph)), start(IndexOf(start)) {
        for (const State& state : states) {
            Lineage lineage = state.parent.empty() ? Lineage() : lineages.at(IndexOf(state.parent));
            lineage.push_back(lineages.size());
            lineages.push_back(std::move(lineage));
            for (const Transition& transition : state.transitions) IndexOf(transition.to);
        }
    }

    void Start(Agent& agent, Context& context) const { Enter(agent, context, start, {}); }

    /// Runs the update actions, then takes at most one transition.
    void Step(Agent& agent, Context& context, Fixed deltaTime) const {
        agent.stateTime += deltaTime;
        for (const std::size_t index : Active(agent)) {
            for (const Action& action : states[index].update) action(context);
        }
        Trigger(agent, context, {});
    }

    /// Acts at once if the active state waits for the event; otherwise the event is dropped.
    void Trigger(Agent& agent, Context& context, std::string_view event) const {
        for (const std::size_t index : Active(agent)) {
            for (const Transition& transition : states[index].transitions) {
                if (transition.on != event || (transition.when.test && !transition.when.test(context))) continue;
                return Enter(agent, context, IndexOf(transition.to), Active(agent));
            }
        }
    }

    std::string_view StateOf(const Agent& agent) const { return states.at(agent.state).name; }

private:
    /// A state's ancestors, the outermost first, and then the state.
    using Lineage = std::vector<std::size_t>;

    const Lineage& Active(const Agent& agent) const { return lineages.at(agent.state); }

    std::size_t IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(states, name, &State::name);
        if (found == states.end()) throw std::invalid_argument("no state is named " + std::string(name));
        return found - states.begin();
    }

    void Enter(Agent& agent, Context& context, std::size_t target, const Lineage& left) const {
        agent.state = static_cast<std::int64_t>(target);
        agent.stateTime = 0;
        for (const std::size_t index : lineages[target]) {
            if (index != target && std::ranges::count(left, index) > 0) continue;
            for (const Action& action : states[index].enter) action(context);
        }
    }

    std::vector<State> states;
    std::size_t start;
    std::vector<Lineage> lineages;
};

}  // namespace vandoria::lockstep

/*
 * Runs a machine of nested states whose actions each append a letter to a string, so one
 * comparison checks every entry and update in order.
 */
#include <gtest/gtest.h>

#include "platform/lockstep/ai/StateMachine.h"

namespace vandoria::lockstep {
namespace {

TEST(StateMachine, RunsParentsFirstAndTakesOneTransitionAStep) {
    using Machine = StateMachine<std::string>;
    const auto note = [](char mark) { return Machine::Action([=](std::string& log) { log += mark; }); };
    const Decision<std::string> isLong = {[](std::string& log) { return log.size() > 5; }};
    std::vector<Machine::State> states = {
        {.name = "Parent", .enter = {note('P')}, .update = {note('p')}, .transitions = {{.when = isLong, .to = "Out"}}},
        {.name = "Child",
         .parent = "Parent",
         .enter = {note('C')},
         .update = {note('c')},
         .transitions = {{.to = "Child"}}},
        {.name = "Out", .enter = {note('O')}, .transitions = {{.on = "Back", .to = "Child"}}},
    };
    const Machine machine("Child", states);
    Agent agent;
    std::string log;

    machine.Start(agent, log);
    // Neither Child nor Parent listens for this event, so it leaves no mark.
    machine.Trigger(agent, log, "Back");
    // The first step logs pc and re-enters Child without its parent, giving PCpcC. After the
    // second update the log has seven letters, so the parent's transition to Out wins over the
    // child's own. The third step only adds to the time in Out.
    for (int step = 0; step < 3; ++step) machine.Step(agent, log, 1);
    EXPECT_EQ(machine.StateOf(agent), "Out");
    EXPECT_EQ(agent.stateTime, 1);
    machine.Trigger(agent, log, "Back");
    EXPECT_EQ(log, "PCpcCpcOPC");

    // Parent still names Out as its target, so the constructor must refuse the set.
    states.pop_back();
    EXPECT_THROW(Machine("Child", states), std::invalid_argument);
}

}  // namespace
}  // namespace vandoria::lockstep

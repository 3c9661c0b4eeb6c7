/*
 * Runs a second player in a forked process and lets the two exchange texts through files in a
 * shared folder. StartOtherPlayer forks, Tell and Hear keep the players in step, and TearDown
 * collects the exit status, so a failure in either process fails the test.
 */
#include "journeys/OnlineJourneyTest.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

void OnlineJourneyTest::StartOtherPlayer(const std::function<void()>& play) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    other = fork();
    ASSERT_GE(other, 0);
    if (other != 0) return;

    // The child must not outlive a first process that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    options.profile = shared / "other";
    Guard("the other player", play);
    JourneyTest::TearDown();
    std::fflush(nullptr);
    // Without the destructors, which would take the server and the folders away from the first process.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void OnlineJourneyTest::KillOtherPlayer() {
    // After a failed fork this is -1, and kill would then signal every process it may.
    if (other <= 0) return;
    kill(other, SIGKILL);
    // The zero keeps TearDown from waiting for a process already reaped.
    waitpid(std::exchange(other, 0), nullptr, 0);
}

void OnlineJourneyTest::TearDown() {
    if (HasFailure()) KillOtherPlayer();
    int status = 0;
    if (other > 0) driver->WaitUntil([&] { return waitpid(other, &status, WNOHANG) != 0; }, "the other player's end");
    EXPECT_EQ(status, 0) << "the other player failed";
    JourneyTest::TearDown();
}

void OnlineJourneyTest::Arrive(const std::string& name, int matchSeconds) {
    LaunchAsVeteran(name);
    // As the friends' page has him do before his first match with a friend.
    AllowCameraAndMicrophone();
    driver->WaitForScene("MenuEnterMatch");
    driver->Run(1);
    driver->UseRealClock();
    GlobalGameManager::Instance()->gameConfig.matchduration = matchSeconds;
}

void OnlineJourneyTest::Tell(const std::string& topic, const std::string& text) {
    // Atomic, so Hear cannot read half a text.
    WriteFileAtomically(shared / topic, text);
}

std::string OnlineJourneyTest::Hear(const std::string& topic) {
    const auto hasEnded = [this] {
        // WNOWAIT leaves the exit status for TearDown; si_pid stays zero while the child runs.
        siginfo_t end{};
        return other > 0 && waitid(P_PID, other, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid != 0;
    };
    driver->WaitUntil([&] { return ReadFile(shared / topic) || hasEnded(); }, "the other player's " + topic);
    return ReadFile(shared / topic).value();
}

}  // namespace vandoria

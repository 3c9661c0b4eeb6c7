#include "journeys/JourneyTest.h"
#include "match/runner/MatchRunner.h"
#include "media/coordinator/SoraManagerV2.h"

namespace vandoria {
namespace {

using CallButtonsTest = JourneyTest;

TEST_F(CallButtonsTest, ShowOnTheWaitingPageAndInTheStadiumOnlyWhileAChatRuns) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    driver->Run(1);
    driver->Tap("Play");
    driver->WaitForPage("WaitMatchPage");
    EXPECT_FALSE(driver->CanTap("Microphone"));

    // As the start of a chat in a friend's room has it.
    SoraManagerV2& media = *SoraManagerV2::Instance();
    media.isinChat = true;
    driver->Run(0.1);
    ASSERT_TRUE(driver->CanTap("Microphone") && driver->CanTap("Earpiece"));
    Shoot("waiting-chat");
    driver->Tap("Microphone");
    EXPECT_FALSE(SoraManagerV2::isMic());

    driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
    // The start panel covers them until the kick-off.
    driver->WaitForControl("Earpiece");
    driver->Run(1);
    Shoot("match-chat");
    driver->Tap("Earpiece");
    EXPECT_TRUE(SoraManagerV2::isEarpiece());

    media.isinChat = false;
    driver->Run(0.1);
    EXPECT_FALSE(driver->CanTap("Microphone") || driver->CanTap("Earpiece"));
}

}  // namespace
}  // namespace vandoria

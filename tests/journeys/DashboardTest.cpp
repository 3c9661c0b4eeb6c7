#include "journeys/JourneyTest.h"

namespace vandoria {
namespace {

struct DashboardTest : JourneyTest {};

TEST_F(DashboardTest, ShowsThePlayer) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    driver->Run(1);
    Shoot("dashboard");
    EXPECT_TRUE(driver->ShowsText("Robin"));
}

}  // namespace
}  // namespace vandoria

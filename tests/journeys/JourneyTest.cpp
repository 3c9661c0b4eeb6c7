#include "journeys/JourneyTest.h"

#include <cstdio>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"

namespace vandoria {

JourneyTest::JourneyTest() {
    Log::SetConsoleLevel(Log::Level::Error);
    options.profile = profile.Path();
    if (const char* size = std::getenv("VANDORIA_SHOTS_SIZE"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
}

void JourneyTest::TearDown() {
    driver.reset();
    EXPECT_EQ(ReportedExceptions(), exceptionsBefore) << "an exception reached the engine";
}

void JourneyTest::Launch() {
    constexpr uint64_t kSeed = 7;
    driver.emplace(options, Driver::Clock::Simulated, kSeed);
}

void JourneyTest::LogIn() {
    Launch();
    driver->WaitUntil([] { return PlayFabAuthManager::Exist() && PlayFabAuthManager::Instance()->UserData; },
                      "the login");
}

void JourneyTest::LaunchAsNewcomer(const std::string& name) {
    LogIn();
    // The first login writes defaults, which must not overtake what is written here.
    driver->Run(0.5);
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    session->SetDisplayName(name);
    session->UserData->SubmitAgeAtOnBoarding(30);
    driver->Run(0.5);
    LogIn();
}

void JourneyTest::LaunchAsVeteran(const std::string& name) {
    LaunchAsNewcomer(name);
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    session->UserData->SubmitTutorialComplete();
    session->AdvanceLevel();
    driver->WaitUntil([&] { return session->level > 0; }, "the level");
    LogIn();
}

void JourneyTest::Shoot(const std::string& name) {
    const char* const folder = std::getenv("VANDORIA_SHOTS");
    if (!folder) return;
    driver->Run(0.6);
    driver->Shoot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace vandoria

/*
 * Starts, restarts and ends the game for every journey. The launch methods build on each other: a
 * newcomer is logged in, named and logged in again, and a veteran is a newcomer who is then
 * promoted and logged in once more, so what was changed has to survive a restart on the same
 * profile.
 */
#include "journeys/JourneyTest.h"

#include <cstdio>

#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"

namespace vandoria {

JourneyTest::JourneyTest() {
    Log::SetConsoleLevel(Log::Level::Error);
    options.profile = profile.Path();
    if (const char* size = std::getenv("VANDORIA_SHOTS_SIZE"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
}

void JourneyTest::TearDown() {
    // Quits first, so that exceptions raised while the game closes are counted too.
    driver.reset();
    EXPECT_EQ(ReportedExceptions(), exceptionsBefore) << "an exception reached the engine";
}

void JourneyTest::Launch() {
    constexpr uint64_t kSeed = 7;
    driver.emplace(options, Driver::Clock::Simulated, kSeed);
}

void JourneyTest::LogIn() {
    Launch();
    driver->WaitForLogin();
}

void JourneyTest::LaunchAsNewcomer(const std::string& name) {
    LogIn();
    driver->NamePlayer(name);
    LogIn();
}

void JourneyTest::LaunchAsVeteran(const std::string& name) {
    LaunchAsNewcomer(name);
    driver->MakeVeteran();
    LogIn();
}

void JourneyTest::Fill(const std::string& entry, const std::string& text) {
    constexpr int kLongestText = 24;
    driver->Tap(entry);
    driver->Key("End", true);
    // A text of more than 24 characters would keep its beginning.
    for (int i = 0; i < kLongestText; ++i) driver->Key("Backspace", true);
    driver->Type(text);
    driver->Run(0.1);
}

void JourneyTest::AllowCameraAndMicrophone() {
    Service<device::Phone>().SetAllowed(device::Permission::Camera, true);
    Service<device::Phone>().SetAllowed(device::Permission::Microphone, true);
}

void JourneyTest::TapInTurn(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        driver->WaitForControl(control);
        driver->Run(0.5);
        driver->Tap(control);
        driver->Run(0.5);
    }
}

void JourneyTest::Shoot(const std::string& name) {
    const char* const folder = std::getenv("VANDORIA_SHOTS");
    // Returns before the clock moves, so a run with screenshots lasts 0.6 simulated seconds longer
    // at each one.
    if (!folder) return;
    driver->Run(0.6);
    driver->Shoot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace vandoria

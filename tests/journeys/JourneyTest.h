#pragma once

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/TemporaryFolder.h"

namespace vandoria {

/// A test that plays the real game, on a fresh profile, and fails if an exception reaches the engine.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();
    void TearDown() override;

    /// Starts the game with `options`, quitting it first if it is running.
    void Launch();
    /// Launches, and waits until the session has the player's data.
    void LogIn();
    /// Launches as a player who has a name and an age, and so goes to the tutorial.
    void LaunchAsNewcomer(const std::string& name = "Robin");
    /// Launches as one who has also finished the tutorial and the hero path.
    void LaunchAsVeteran(const std::string& name = "Robin");

    /// As a player who let the game use his camera and his microphone long ago, so that nothing asks him.
    static void AllowCameraAndMicrophone();

    /// Taps each control once it shows, with a moment before and after, as a player would.
    void TapInTurn(std::initializer_list<const char*> controls);

    /// Replaces what the entry holds.
    void Fill(const std::string& entry, const std::string& text);

    /// Writes NAME.png into the folder that VANDORIA_SHOTS names, when that is set, once the screen has settled.
    /// VANDORIA_SHOTS_SIZE, such as 1024x768, gives every journey that window.
    void Shoot(const std::string& name);

    TemporaryFolder profile;
    GameOptions options;
    std::optional<Driver> driver;

private:
    int exceptionsBefore = ReportedExceptions();
};

}  // namespace vandoria

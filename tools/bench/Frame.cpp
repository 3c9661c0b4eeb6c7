/*
 * Measures what a frame of a running match costs in game logic and in drawing. A first driver
 * prepares a player's profile on disk, and a second one opens it, starts a match with autoplay and
 * a video chat, and runs a fixed number of frames. The logic is timed in each frame and the
 * drawing in one of ten, into an offscreen window. The figures are percentiles of those times, the
 * largest scene statistics and the memory peak.
 */
#include <algorithm>
#include <chrono>

#include <sys/resource.h>

#include "Benchmarks.h"
#include "drive/Driver.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/device/Window.h"
#include "platform/device/phone/Phone.h"
#include "platform/render/Renderer.h"
#include "support/TemporaryFolder.h"

namespace vandoria::bench {
namespace {

/// The fullest stands and the most lights.
constexpr char kStadium[] = "NightStadium_Game";
constexpr uint64_t kSeed = 7;
constexpr int kFrames = 60 * 60;
// With 3,600 frames this gives 360 drawing samples.
constexpr int kFramesPerDraw = 10;

double Milliseconds(const std::function<void()>& work) {
    // The steady clock cannot jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so that sorting leaves the caller's samples in order. Of 3,600 values the 99th
// percentile is the one at index 3,564. `percent` must stay below 100, and no values at all make
// `at` throw.
double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes. It covers the process since its start, the preparation of
    // the profile included.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void PrepareProfile(const GameOptions& options) {
    // This driver ends with the function, before the measured one starts; the profile folder
    // carries the player over.
    Driver driver(options, Driver::Clock::Simulated, kSeed);
    driver.WaitForLogin();
    driver.NamePlayer("Robin");
    driver.MakeVeteran();
    // The player has let the game use both devices, so that the chat opens them without asking.
    Service<device::Phone>().SetAllowed(device::Permission::Camera, true);
    Service<device::Phone>().SetAllowed(device::Permission::Microphone, true);
}

}  // namespace

Figures MeasureFrame() {
    Log::SetConsoleLevel(Log::Level::Error);
    const TemporaryFolder profile;
    const GameOptions options{.profile = profile.Path()};
    PrepareProfile(options);

    Driver driver(options, Driver::Clock::Simulated, kSeed);
    const device::Window window({.width = options.width, .height = options.height, .offscreen = true});
    render::Renderer renderer;
    driver.WaitForScene("MenuEnterMatch");
    driver.Run(1);
    MatchStarters::PlayHeroPathRound(kStadium);
    // There is no runner until the match has begun, so that is checked before its frame is read.
    // Waiting for play keeps the loading out of the samples.
    driver.WaitUntil([] { return MatchRunner::Default() && MatchRunner::VerifiedFrame()->InPlay(); }, "the kick-off");
    driver.SetAutoplay(true);
    // A chat of the match's room, so that its every-frame work is measured with the rest; it has no peer here.
    SoraManagerV2::Instance()->StartChat(PunManager::Instance()->Client->CurrentRoom()->name);
    // Until the camera's picture is there, the frames would lack part of the chat's work.
    driver.WaitUntil([] { return SoraChat::Instance()->localCamera() != nullptr; }, "the chat's own picture");

    std::vector<double> logic;
    std::vector<double> drawing;
    render::FrameStatistics most;
    for (int frame = 0; frame < kFrames; ++frame) {
        logic.push_back(Milliseconds([&] { driver.RunFrame(); }));
        // Frames 0, 10, 20 and so on are drawn, outside the time taken for the logic.
        if (frame % kFramesPerDraw != 0) continue;
        drawing.push_back(Milliseconds([&] {
            renderer.Draw(options.width, options.height);
            renderer.Finish();
        }));
        // The two peaks are kept apart and may come from different frames.
        most.triangles = std::max(most.triangles, renderer.Statistics().triangles);
        most.drawCalls = std::max(most.drawCalls, renderer.Statistics().drawCalls);
    }
    // `chat_tracks` is 1 when the chat still has its own picture at the end, which shows that its
    // work was part of the run.
    return {{"logic_ms_p99", Percentile(logic, 99)}, {"draw_ms_median", Percentile(drawing, 50)},
            {"triangles", most.triangles},           {"draw_calls", most.drawCalls},
            {"peak_rss_mb", PeakMegabytes()},        {"chat_tracks", SoraChat::Instance()->localCamera() ? 1 : 0}};
}

}  // namespace vandoria::bench

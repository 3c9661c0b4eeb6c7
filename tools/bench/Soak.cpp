#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Benchmarks.h"
#include "drive/Driver.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "shell/state/GlobalGameManager.h"
#include "support/TemporaryFolder.h"

namespace vandoria::bench {
namespace {

constexpr char kStadium[] = "CityStadium_Game";
constexpr uint64_t kSeed = 11;
/// Short, as most of a match's cost is in entering and leaving it.
constexpr int kMatchSeconds = 10;
/// Every this many matches, the match's room also holds a video chat, so that its pipelines come and go too. The
/// chat is held a few matches before a measured one, so that the figures show what it left behind, not what it is
/// still letting go.
constexpr int kMatchesPerChat = 5;
constexpr int kFirstChat = 3;

/// What the process holds now, not its peak, so that growth shows.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

int CountThreads() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

void PlayMatch(Driver& driver, bool withChat) {
    MatchStarters::PlayHeroPathRound(kStadium);
    driver.WaitUntil([] { return MatchRunner::Default() && MatchRunner::VerifiedFrame()->InPlay(); }, "the kick-off");
    driver.SetAutoplay(true);
    if (withChat) {
        SoraManagerV2::Instance()->StartChat(PunManager::Instance()->Client->CurrentRoom()->name);
        driver.WaitUntil([] { return SoraChat::Instance()->localCamera() != nullptr; }, "the chat's own picture");
    }
    driver.WaitUntil(
        [] {
            return !MatchRunner::Default() ||
                   MatchRunner::VerifiedFrame()->CurrentMatchState >= sim::MatchState::EndMatch;
        },
        "the end of the match");
    driver.SetAutoplay(false);
    driver.WaitForControl("Exit");
    driver.Tap("Exit");
    driver.WaitForScene("MenuEnterMatch");
    if (withChat) SoraManagerV2::Instance()->StopChat();
    // Lets what is let go at the end of a match be let go before measuring.
    driver.Run(2);
}

}  // namespace

Figures MeasureSoak(int matches) {
    Log::SetConsoleLevel(Log::Level::Error);
    const TemporaryFolder profile;
    const GameOptions options{.profile = profile.Path()};
    Driver driver(options, Driver::Clock::Simulated, kSeed);
    driver.WaitForLogin();
    driver.NamePlayer("Robin");
    driver.MakeVeteran();
    // The player has let the game use both devices, so that the chat opens them without asking.
    Service<device::Phone>().SetAllowed(device::Permission::Camera, true);
    Service<device::Phone>().SetAllowed(device::Permission::Microphone, true);
    driver.WaitForScene("MenuEnterMatch");
    driver.Run(1);
    GlobalGameManager::Instance()->gameConfig.matchduration = kMatchSeconds;

    Figures rss = Figures::object();
    Figures threads = Figures::object();
    double firstRss = 0;
    int firstThreads = 0;
    for (int match = 1; match <= matches; ++match) {
        PlayMatch(driver, match % kMatchesPerChat == kFirstChat);
        if (match == 1) {
            firstRss = ResidentMegabytes();
            firstThreads = CountThreads();
        }
        if (match == 1 || match % 10 == 0 || match == matches) {
            rss[std::to_string(match)] = ResidentMegabytes();
            threads[std::to_string(match)] = CountThreads();
        }
    }
    return {{"matches", matches},
            {"chats", (matches + kMatchesPerChat - kFirstChat) / kMatchesPerChat},
            {"rss_mb", rss},
            {"threads", threads},
            {"rss_growth_mb", ResidentMegabytes() - firstRss},
            {"thread_growth", CountThreads() - firstThreads}};
}

}  // namespace vandoria::bench

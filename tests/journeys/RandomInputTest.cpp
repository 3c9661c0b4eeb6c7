#include <algorithm>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "shell/state/GlobalGameManager.h"
#include "social/links/BranchManager.h"

namespace vandoria {
namespace {

/// What a page or a popup offers to leave by, by name or by label. A loot box is left by opening it and going on.
constexpr std::string_view kWayBack[] = {"Back",     "Close",     "Cancel",    "Decline",   "Deny",  "Exit",
                                         "OK",       "Done",      "Skip",      "Home",      "Later", "Open",
                                         "Continue", "CloseInfo", "CloseList", "SkipStream"};

/// Taps, drags, typing, focus changes and links at random, with the server killed and restarted once on the way. A
/// failure names its seed; VANDORIA_RANDOM_SEED replays it, and VANDORIA_RANDOM_STEPS makes the run longer.
class RandomInputTest : public OnlineJourneyTest {
protected:
    static uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
        const char* value = std::getenv(name);
        return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
    }

    const uint64_t seed = FromEnvironment("VANDORIA_RANDOM_SEED", 20261229);
    const int steps = static_cast<int>(FromEnvironment("VANDORIA_RANDOM_STEPS", 120));
    std::mt19937_64 random{seed};
    std::string referralLink;

    int Below(int bound) { return static_cast<int>(random() % static_cast<uint64_t>(bound)); }
    template <typename T, size_t N>
    const T& Any(const T (&choices)[N]) {
        return choices[Below(N)];
    }

    Vec2 AnyPoint() { return {static_cast<float>(Below(options.width)), static_cast<float>(Below(options.height))}; }

    std::string Where() const {
        const Sight sight = driver->See();
        std::string controls;
        for (const TappableControl& control : sight.controls) controls += " " + control.name;
        return fmt::format("seed {} on scene '{}' page '{}' popup '{}' with controls{}", seed, sight.scene, sight.page,
                           sight.popup, controls);
    }

    /// One thing a restless player might do.
    std::string Step() {
        const Sight sight = driver->See();
        const int pick = Below(100);
        if (pick < 45 && !sight.controls.empty()) {
            const TappableControl& control = sight.controls[Below(static_cast<int>(sight.controls.size()))];
            driver->Tap(control.tapPoint);
            return "tap " + control.name;
        }
        if (pick < 55) {
            driver->Tap(AnyPoint());
            return "tap a point";
        }
        if (pick < 65) {
            driver->Drag(AnyPoint(), AnyPoint());
            return "drag";
        }
        if (pick < 75) {
            static const char* const texts[] = {"a",
                                                "Robin",
                                                "1990",
                                                "  ",
                                                "ünïcødé ⚽",
                                                "'; DROP TABLE x;--",
                                                "a very long name that goes on and on and on and on"};
            driver->Type(Any(texts));
            return "type";
        }
        if (pick < 80) {
            static const char* const keys[] = {"Backspace", "Return", "Escape", "Tab", "End", "Left"};
            const char* key = Any(keys);
            driver->Key(key, true);
            driver->Key(key, false);
            return std::string("key ") + key;
        }
        if (pick < 85) {
            driver->SetFocus(false);
            driver->Run(0.1 * Below(30));
            driver->SetFocus(true);
            return "focus";
        }
        if (pick < 90) {
            const std::string links[] = {referralLink, "http://anywhere/l/tolvaring", "http://anywhere/l/unknown",
                                         "http://anywhere/l/", "not a link at all"};
            const std::string& link = links[Below(std::size(links))];
            driver->OpenLink(link);
            return "link " + link;
        }
        driver->Run(0.1 * (1 + Below(30)));
        return "wait";
    }

    /// A player can always find the dashboard: by a control to leave by, or else by waiting a little, for a match or
    /// a request to end.
    void ComeBackToTheDashboard(const std::string& after) {
        // A box of many cards takes a tap on Continue for each. A quick match that has just begun takes a minute of
        // waiting seconds: the wait for an opponent, the match, the result, the rematch's count and the loading screen.
        constexpr int kMostTaps = 40;
        constexpr int kMostWaits = 90;
        for (int taps = 0, waits = 0; taps <= kMostTaps && waits <= kMostWaits;) {
            driver->Run(1);
            const Sight sight = driver->See();
            if (sight.page == "DashboardPage" && sight.popup.empty()) return;
            const auto found = std::find_if(sight.controls.begin(), sight.controls.end(), [](const auto& control) {
                return std::ranges::find(kWayBack, control.name) != std::end(kWayBack) ||
                       std::ranges::find(kWayBack, control.label) != std::end(kWayBack);
            });
            if (found == sight.controls.end()) {
                ++waits;
                continue;
            }
            ++taps;
            driver->Tap(found->tapPoint);
        }
        FAIL() << "no way back to the dashboard after " << after << ", " << Where();
    }
};

TEST_F(RandomInputTest, NoInputLeavesThePlayerStuckOrLockedOut) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    GlobalGameManager::Instance()->gameConfig.matchduration = 10;
    BranchManager::Instance()->CreateNewReferralLink();
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    driver->WaitUntil([&] { return !session->UserData->ReferralInviteLink.empty(); }, "the referral link");
    referralLink = session->UserData->ReferralInviteLink;

    constexpr int kStepsBetweenChecks = 10;
    std::string last;
    try {
        for (int step = 1; step <= steps && !HasFatalFailure(); ++step) {
            if (step == steps / 2) {
                server.Kill();
                for (int i = 0; i < 5; ++i) last = Step();
                server.Restart();
                last = "a restart of the server";
            }
            last = Step();
            driver->Run(0.2);
            if (step % kStepsBetweenChecks == 0) ComeBackToTheDashboard(fmt::format("step {}, {}", step, last));
        }
        ASSERT_FALSE(HasFatalFailure());

        // The account still opens.
        LogIn();
        driver->WaitForPage("DashboardPage");
    } catch (const std::exception& failure) {
        FAIL() << failure.what() << " after " << last << ", " << Where();
    }
}

}  // namespace
}  // namespace vandoria

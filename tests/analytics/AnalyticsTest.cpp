/*
 * Checks what two analytics services write to their journal files, `progress` and `audience`, when
 * events are raised on the game's bus. The first fixture directs both services to journals in the
 * test's profile and starts nothing, so a test can act before consent. The second builds on it,
 * gives consent to both and then starts them. Since `News` returns only what was added since its
 * last call, the order of the reads matters.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "analytics/DevToDevManager.h"
#include "analytics/FirebaseManager.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/online/analytics/ProgressAnalytics.h"
#include "shell/consent/ConsentClient.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

auto Step(int number) {
    // The closing bracket is part of the match, so `Step(1)` does not accept step 10.
    return HasSubstr(fmt::format(R"(["step",{}])", number));
}

/// Reports of a player who has not answered the consent banner yet.
struct UnaskedAnalyticsTest : OfflineTest {
    UnaskedAnalyticsTest() {
        Static<online::ProgressAnalytics>() = online::ProgressAnalytics({profile / "progress", services.clock});
        Static<online::AudienceAnalytics>() = online::AudienceAnalytics({profile / "audience", services.clock});
    }

    void StartServices() {
        DevToDevManager::Instance();
        FirebaseManager::Instance();
    }

    /// The lines that the journal has gained since the last call.
    std::vector<std::string> News(const std::string& journal) {
        // A journal that does not exist yet reads as empty text.
        const std::string text = ReadFile(profile / journal).value_or("");
        // `exchange` stores the new size and returns the old one as the start. With 120 characters
        // seen and 200 now, the last 80 are split. An unknown journal starts at 0.
        std::vector<std::string> lines = Split(text.substr(std::exchange(seen[journal], text.size())), '\n');
        // Every line ends in a newline, so the split leaves an empty last piece. Without news it
        // is the only one, and the result is empty.
        lines.pop_back();
        return lines;
    }

    GameEventsManager& bus = *GameEventsManager::Instance();
    std::map<std::string, size_t> seen;
};

TEST_F(UnaskedAnalyticsTest, EachServiceRecordsOnlyFromThePlayersYesOn) {
    StartServices();
    LogIn();
    Settle();
    bus.OnMoveCompleted();
    bus.OnSendMatchRequestButtonTap("Kim");
    RunFrames(3);
    // Tests for the file itself, since `News` would return the same for a missing journal and an
    // empty one.
    EXPECT_FALSE(std::filesystem::exists(profile / "progress"));
    EXPECT_FALSE(std::filesystem::exists(profile / "audience"));

    ConsentClient::Instance().Answer({ConsentClient::kPlayAnalytics.templateId});
    Settle();
    bus.OnMoveCompleted();
    bus.OnSendMatchRequestButtonTap("Kim");
    RunFrames(3);
    EXPECT_THAT(News("progress"), testing::Contains(Step(4)));
    EXPECT_FALSE(std::filesystem::exists(profile / "audience")) << "usage statistics were refused";

    // An answer replaces the one before it. Play analytics is not in this list, so `progress` must
    // fall silent while `audience` starts.
    ConsentClient::Instance().Answer({ConsentClient::kAudienceAnalytics.templateId});
    bus.OnMoveCompleted();
    bus.OnSendMatchRequestButtonTap("Kim");
    EXPECT_THAT(News("progress"), IsEmpty());
    // This is the first read of `audience`, so a single line also proves that nothing from before
    // the consent was sent afterwards.
    EXPECT_THAT(News("audience"), ElementsAre(HasSubstr("FriendMatchRequestSend")));
}

/// Reports of a player who has allowed both kinds of statistics.
struct AnalyticsTest : UnaskedAnalyticsTest {
    AnalyticsTest() {
        ConsentClient::Instance().Answer(
            {ConsentClient::kPlayAnalytics.templateId, ConsentClient::kAudienceAnalytics.templateId});
        StartServices();
    }

    void LogInAndSkipJournals() {
        LogIn();
        News("progress");
        News("audience");
    }
};

TEST_F(AnalyticsTest, OnlyTheSecondServiceListensBeforeTheLogin) {
    RunFrames(3);
    bus.OnSendMatchRequestButtonTap("Kim");
    EXPECT_THAT(News("progress"), IsEmpty());
    // The `login` line is there although this test never calls `LogIn`.
    EXPECT_THAT(News("audience"), ElementsAre(HasSubstr("login"), HasSubstr("FriendMatchRequestSend")));
}

TEST_F(AnalyticsTest, EachEventIsReportedOnceWithItsParametersInOrder) {
    LogIn();
    // The repeated initialisation and the second login must not add listeners again, or the lines
    // below would appear twice.
    DevToDevManager::Instance()->Initialize();
    LogInAndSkipJournals();
    bus.OnMoveCompleted();
    // A change of 0 leaves no line, so the expected list has none for `GEMS`.
    bus.OnCurrencyValueChanged(CurrencyType::GEMS, 5, 0);
    // A balance of 150 after a change of -50 is reported as 50 spent with its sign kept, and 0
    // gained.
    bus.OnCurrencyValueChanged(CurrencyType::COIN, 150, -50);
    // The same count shows up as 2999 in `progress` and as a value of 3.0 USD in `audience`.
    bus.OnGameAdsImpressionsCounted(2999);
    Session().UserData->GameBotWon(3, 1, "Beach");
    Settle();

    EXPECT_THAT(
        News("progress"),
        ElementsAre(Step(4), EndsWith(R"("COIN","parameters":[["Current_Amount",150],["Spent",-50],["Gained",0]]})"),
                    HasSubstr(R"(["COUNT",2999])"), HasSubstr(R"(["Goals_Local",3],["Goals_Opponent",1])"),
                    EndsWith(R"("GAMES_BOT_WON","parameters":[["total",1]]})")));
    // Both goal counts use the key `score`, so only their order tells the player's 3 from the
    // opponent's 1.
    EXPECT_THAT(News("audience"), ElementsAre(HasSubstr(R"([["value",3.0],["currency","USD"]])"),
                                              HasSubstr(R"([["score",3],["score",1],["level_name","Beach"]])")));
}

TEST_F(AnalyticsTest, ASkippedTutorialReportsItsStepsAndTheSkip) {
    LogInAndSkipJournals();
    DevToDevManager::Instance()->SkipTutorial();
    // The list is exact in content and order: -1 comes first, -2 last, and the result stands
    // between step 10 and step 0.
    EXPECT_THAT(News("progress"), ElementsAre(Step(-1), Step(3), Step(4), Step(5), Step(6), Step(9), Step(10),
                                              HasSubstr("TUTORIAL_COMPLETE_RESULT"), Step(0), Step(-2)));
}

}  // namespace
}  // namespace vandoria

#include <gmock/gmock.h>

#include "server/matches/MatchResults.h"

namespace vandoria::server {
namespace {

using namespace std::chrono_literals;

const UtcTime kNoon = ParseIsoTime("2027-03-01T12:00:00Z").value();

/// Each player's matches, as the serial of the room, and how each ended, if it has.
std::vector<std::pair<std::uint64_t, std::optional<Outcome>>> Summary(const MatchResults& results,
                                                                      const std::string& player) {
    std::vector<std::pair<std::uint64_t, std::optional<Outcome>>> summary;
    for (const MatchResult& result : results.Of(player)) summary.emplace_back(result.match, result.outcome);
    return summary;
}

TEST(MatchResults, EachResultLandsOnItsOwnMatchAndOnlyForThoseWhoPlayedIt) {
    using enum Outcome;
    using testing::ElementsAre;
    using testing::Pair;
    MatchResults results;
    // Ann plays in two rooms at once; cy sat in the second but never played.
    results.Begin(7, "ann", kNoon);
    results.Begin(7, "bob", kNoon);
    results.Begin(9, "ann", kNoon + 1s);
    results.Decide(7, kNoon + 90s, {"ann", "bob"}, {Victory, Defeat});
    results.Decide(9, kNoon + 95s, {"cy", "ann"}, {Victory, Defeat});
    results.Decide(7, kNoon + 99s, {"ann", "bob"}, {Defeat, Victory});

    EXPECT_THAT(Summary(results, "ann"), ElementsAre(Pair(7, Victory), Pair(9, Defeat)));
    EXPECT_THAT(Summary(results, "bob"), ElementsAre(Pair(7, Defeat)));
    EXPECT_THAT(Summary(results, "cy"), testing::IsEmpty());
    const std::vector<MatchResult> anns = results.Of("ann");
    EXPECT_EQ(anns[0].ended, kNoon + 90s);
    EXPECT_NE(anns[0].id, anns[1].id);
}

}  // namespace
}  // namespace vandoria::server

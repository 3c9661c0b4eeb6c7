#include <gmock/gmock.h>

#include "support/TestPlayer.h"
#include "support/TestServices.h"

namespace vandoria::online {
namespace {

using namespace std::chrono_literals;
using namespace testing;

TEST(HttpClient, RepliesComeInALaterPollInTheOrderSentAndOnlyToOwnersStillThere) {
    TestServices services;
    HttpClient http;
    Owner owner;
    std::vector<int> statuses;
    const auto record = [&](const HttpResponse& response) { statuses.push_back(response.status); };

    http.Send({.url = services->Origin() + "/content/Cards/CorvinHalbek.png"}, {&owner, record});
    http.Send({.url = services->Origin() + "/nothing"}, {&owner, record});
    http.Send({.url = "malformed"}, {&owner, [&](const HttpResponse&) { http.Send({}, {&owner, record}); }});
    {
        Owner gone;
        http.Send({.url = services->Origin() + "/nothing"}, {&gone, record});
    }
    ASSERT_TRUE(http.Wait(60s));
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_EQ(http.InFlight(), 4);

    http.Poll();
    EXPECT_THAT(statuses, ElementsAre(200, 404));
    http.Poll();
    EXPECT_THAT(statuses, ElementsAre(200, 404, 0));
    EXPECT_EQ(http.InFlight(), 0);
}

TEST(HttpClient, OnlyWebAddressesAreFetchedAndErrorsNeverQuoteThem) {
    TestServices services;
    TestPlayer player(services->Origin(), "");
    const std::string picture = "/content/Cards/CorvinHalbek.png";
    const HttpRequest requests[] = {
        {.url = "file://" + DataPath("title-data.json")},
        {.url = services->Origin().substr(std::size("http://") - 1) + picture},
        {.url = services->Origin() + picture, .bearer = "ticket\r\nHost: elsewhere"},
        {.url = "http://127.0.0.1:1/secret"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = player.Fetch(request);
        EXPECT_FALSE(response.Answered()) << request.url;
        EXPECT_THAT(response.error, AllOf(Not(IsEmpty()), Not(HasSubstr("127.0.0.1")), Not(HasSubstr("secret"))));
    }
}

}  // namespace
}  // namespace vandoria::online

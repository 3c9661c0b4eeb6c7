/*
 * Sends malformed, oversized, unauthenticated and overreaching requests and checks that they are
 * refused and leave both players as they were. A snapshot of Ann's and Bob's state is taken while
 * the fixture is built and compared with a new one after the test. The first test goes over plain
 * HTTP, where a refusal is a 4xx status with a fault. The second calls scripts and functions
 * through the backend, where the call itself succeeds and the refusal lies inside the reply.
 */
#include "platform/base/Strings.h"
#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

/// In every body "$ANN" and "$BOB" stand for the players' ids, and "$CARD" for one of Bob's cards. Ann sends them.
class HostileRequests : public ServerTest {
protected:
    // Runs after each test, so a request that is refused but still changes something fails here.
    void TearDown() override { EXPECT_EQ(State(), before); }

    std::string State() {
        std::string state;
        for (TestPlayer* player : {&ann, &bob}) {
            // Comes first, since it can grant the starter team. If the inventory were read before
            // it, the first snapshot would lack that team and the second would not match.
            state += ToJson(player->CheckInventory());
            state += ToJson(player->Do(&Backend::GetInventory)) + ToJson(player->UserData()) +
                     ToJson(player->Do(&Backend::GetFriends));
        }
        return state;
    }

    std::string Fill(const std::string& text) {
        return ReplaceAll(ReplaceAll(ReplaceAll(text, "$ANN", ann.Id()), "$BOB", bob.Id()), "$CARD", bobsCard);
    }

    HttpRequest Post(const std::string& operation, const std::string& body, std::vector<std::string> headers = {}) {
        return {.method = "POST",
                .url = services->Origin() + kOperationsPath + operation,
                .bearer = ann.backend.Ticket(),
                .headers = std::move(headers),
                .body = Fill(body)};
    }

    HttpRequest Get(const std::string& path) { return {.url = services->Origin() + path}; }

    static HttpRequest WithTicket(const std::string& ticket, HttpRequest request) {
        request.bearer = ticket;
        return request;
    }

    // Members are initialised in this order, so State must not use the two below, which do not
    // exist yet. Bob's upload comes after the snapshot and therefore must not alter anything that
    // State reads.
    const std::string before = State();
    const std::string bobsCard = bob.CheckInventory().teamRoster.at(0).ItemInstanceId;
    // A picture that is on this server, but Bob's. When Ann names it as her avatar, the refusal
    // cannot come from a missing file.
    const std::string bobsPicture =
        FromJson<std::string>(bob.Fetch({.method = "POST",
                                         .url = bob.login.payload.titleData.at("AwsURL") + "/profile/picture/upload",
                                         .bearer = bob.backend.Ticket(),
                                         .file = FormFile{"fileUpload", "avatar.png", "image/png", kOnePixel}})
                                  .body);
};

TEST_F(HostileRequests, AreRefusedWithAFault) {
    std::string hugePicture = kOnePixel;
    // A PNG keeps its width as a big-endian number in bytes 16 to 19, so a 1 in byte 17 declares
    // at least 65,536 pixels while the file stays as small as before.
    hugePicture[17] = 1;

    // Several cases join an acceptable part to a forbidden one, such as the key "A" beside
    // "Prestige". They must be refused whole: if "A" were stored, the user data in State would
    // differ at TearDown. Others are well formed but for one trait, so that this trait decides:
    // the login of 100,000 spaces before an empty object is refused for its size.
    const std::pair<HttpRequest, const char*> cases[] = {
        {WithTicket("", Post("add-currency", R"({"currency":"GD","amount":5})")), "NotAuthenticated"},
        {WithTicket("' OR 1=1 --", Post("get-inventory", "{}")), "NotAuthenticated"},
        {WithTicket("", Post("run-script", R"({"FunctionName":"debugGrantLootbox"})")), "NotAuthenticated"},
        {WithTicket("", Upload(kOnePixel)), "NotAuthenticated"},
        {Get("/dev/vdr/soccer/profile/picture?id=" + bob.Id()), "NotAuthenticated"},
        {Post("run-function", R"({"FunctionName":"BattleLog","entity":{"id":"$BOB","type":"player"}})"), "Forbidden"},
        {Post("get-profile", R"({"playerId":"' OR ''='"})"), "NotFound"},
        {Post("login", R"({"kind":7,"id":"x"})"), "InvalidRequest"},
        {Post("login", R"({"id":""})"), "InvalidRequest"},
        {Post("update-user-data", R"({"data":{"A":"1","Prestige":"9000"}})"), "Forbidden"},
        {Post("update-user-data", R"({"data":{"invitationReceived":"$BOB"}})"), "Forbidden"},
        {Post("update-user-data", R"({"data":{"invitationAccepted":"{}"}})"), "Forbidden"},
        {Post("update-user-data", R"({"data":{"A":"1","B":")" + std::string(20'000, 'x') + "\"}}"), "RequestTooLarge"},
        {Post("set-avatar", R"({"url":"file:///etc/passwd"})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":"https://example.org/a.png"})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":"http://127.0.0.1:9/pictures/a.png"})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":")" + services->Origin() + R"(/pictures/none.png"})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":")" + bobsPicture + R"("})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":")" + services->Origin() + R"(/content/../services.db"})"), "InvalidRequest"},
        {Post("set-avatar", R"({"url":")" + services->Origin() + R"(/l/CODE"})"), "InvalidRequest"},
        {Post("set-contact-email", R"({"email":"a@b.c\nBcc: d"})"), "InvalidEmailAddress"},
        {Post("add-currency", R"({"currency":"GD","amount":-5})"), "InvalidRequest"},
        {Post("add-currency", R"({"currency":"GD","amount":2147483647})"), "InvalidRequest"},
        {Post("add-currency", R"({"currency":"XX","amount":5})"), "InvalidRequest"},
        {Post("purchase", R"({"ItemId":"BuyBronzeBox","VirtualCurrency":"GD","Price":-100})"), "WrongPrice"},
        {Post("purchase", R"({"ItemId":"LootBox3","VirtualCurrency":"GD","Price":0})"), "WrongPrice"},
        {Post("purchase", R"({"ItemId":"BuyBlackBox","VirtualCurrency":"GE","Price":150})"), "InsufficientFunds"},
        {Post("get-leaderboard", R"({"statistic":"prestige","maxEntries":-1})"), "InvalidRequest"},
        {Post("get-content-address", R"({"key":"../title-data.json"})"), "InvalidRequest"},
        {Get("/content/Cards%2F..%2F..%2Ftitle-data.json"), "InvalidRequest"},
        {Get("/content//etc/passwd"), "InvalidRequest"},
        {Get("/content/Cards/BrunoTavrek.png%00"), "InvalidRequest"},
        {Get("/content/Cards"), "NotFound"},
        {Get("/" + std::string(5'000, 'a')), "InvalidRequest"},
        {Post("add-currency", R"({"currency":)"), "InvalidJson"},
        {Post("add-currency", R"({"currency":"GD","amount":1e99})"), "InvalidJson"},
        {Post("add-currency", std::string(50'000, '[')), "InvalidJson"},
        {Post("login", std::string(100'000, ' ') + "{}"), "RequestTooLarge"},
        {Post("ping", "{}", {"Content-Encoding: gzip"}), "InvalidRequest"},
        {Post("ping", "{}", {"Transfer-Encoding: chunked"}), "InvalidRequest"},
        {Post("no-such-operation", "{}"), "NotFound"},
        {Upload("<script>alert(1)</script>"), "InvalidRequest"},
        {Upload(hugePicture), "InvalidRequest"},
        {Upload(kOnePixel + std::string(9 << 20, 'x')), "RequestTooLarge"},
    };
    for (const auto& [request, code] : cases) {
        // Cut to 80 characters, as some bodies run to 100,000.
        SCOPED_TRACE(request.url.substr(0, 80) + " " + request.body.substr(0, 80));
        const HttpResponse response = ann.Fetch(request);
        // Integer division maps 400 to 499 to 4. The exact status is left open; the fault's code
        // is what each case fixes.
        EXPECT_EQ(response.status / 100, 4);
        // A body that is not a Fault fails the match. FieldsAre goes by the order of the fields:
        // the code, then a text that must not be empty.
        EXPECT_THAT(TryFromJson<Fault>(response.body), Optional(FieldsAre(code, Not(IsEmpty()))));
    }
}

TEST_F(HostileRequests, AreDeclinedByScriptsAndFunctions) {
    const std::vector<ItemInstance> roster = ann.CheckInventory().teamRoster;
    // Ann's first two cards are swapped, so an update that went through would change the order of
    // her roster and show up at TearDown, whatever the last member is.
    const auto teamWith = [&](const std::string& last) {
        const auto own = [&](int role) { return roster[role].ItemInstanceId; };
        return ToJson(TeamMembersArgument{{own(1), own(0), own(2), last}});
    };
    const auto script = &Backend::RunScript;
    const auto function = &Backend::RunFunction;

    // One bad part must sink the whole request, as with "Nobody" beside a real card. The teams
    // fail by their last member: Bob's card, a card already in the team, or the team item in place
    // of a card. The friend and invitation cases name Ann herself, a player who does not exist, or
    // Bob, with whom this test has set up nothing.
    const std::tuple<decltype(&Backend::RunScript), const char*, std::string> cases[] = {
        {function, "GrantItemCopies", R"({"playerId":"$BOB","itemIds":["Corvin Halbek"]})"},
        {function, "GrantItemCopies", R"({"playerId":"$ANN","itemIds":["Corvin Halbek","Nobody"]})"},
        {script, "GrantItem", R"({"CatalogID":"corvin halbek_gold"})"},
        {script, "GrantTeam", R"({"TeamCatalogID":"LootBox3"})"},
        {script, "updateTeam", teamWith("$CARD")},
        {script, "updateTeam", teamWith(roster[0].ItemInstanceId)},
        {script, "updateTeam", teamWith(ann.Owned("Rivazarozi Vavuda")->ItemInstanceId)},
        {script, "updateTeam", "{}"},
        {script, "cardLevelUpAndReturnInventory", R"({"ItemInstanceId":"$CARD"})"},
        {script, "debugGrantLootbox", R"({"lootBoxLevel":4})"},
        {script, "openLootbox", R"({"lootBoxLevel":-1})"},
        {script, "sendFriendRequest", R"({"friendId":"$ANN"})"},
        {script, "sendFriendRequest", R"({"friendId":"NOBODY"})"},
        {script, "acceptFriendRequest", R"({"friendId":"$BOB"})"},
        {script, "sendInviteToPlayRequest", R"({"friendID":"$BOB","matchID":"m","roomID":"r"})"},
        {script, "acceptInviteToPlayRequest", R"({"friendID":"$BOB","matchID":"m","roomID":"r"})"},
        {script, "notifyOfflineFriends", R"({"FriendID":"$BOB","MatchID":"m","RoomID":"r"})"},
    };
    for (const auto& [run, name, argument] : cases) {
        SCOPED_TRACE(name + argument);
        // RawJson keeps the data as text, so replies of different shapes can be read by one type.
        const auto reply = FromJson<CloudResponse<RawJson>>(ann.Do(run, name, Fill(argument)).functionResult);
        EXPECT_FALSE(reply.success);
        // Must hold for the next check to mean anything, since an empty text is a substring of any
        // other. The message is expected twice, in the reply and within its data.
        EXPECT_THAT(reply.message, Not(IsEmpty()));
        EXPECT_THAT(reply.data.text, HasSubstr(reply.message));
    }
}

}  // namespace
}  // namespace vandoria::server

#include <gmock/gmock.h>

#include "support/TestPlayer.h"
#include "support/TestServices.h"

namespace vandoria::online {
namespace {

using namespace testing;
using Backend = BackendClient;
using server::Outage;

class BackendClientTest : public Test {
protected:
    bool IsReachable() {
        bool reachable = false;
        player.backend.CheckReachable({Lifetime::Forever(), [&](bool answered) { reachable = answered; }});
        player.Settle();
        return reachable;
    }

    TestServices services;
    TestPlayer player{services->Origin(), "phone"};
};

TEST_F(BackendClientTest, TellsARefusalFromNoAnswer) {
    EXPECT_THAT(player.Try(&Backend::GetStore, "Nowhere").error,
                FieldsAre(BackendError::Kind::Refused, "NotFound", "Store not found"));

    services->PlannedOutages().Plan("get-inventory", Outage::NoAnswer, 1);
    EXPECT_THAT(player.Try(&Backend::GetInventory).error, FieldsAre(BackendError::Kind::NoAnswer, "Unavailable", _));
    EXPECT_TRUE(player.Try(&Backend::GetInventory).result);
    EXPECT_EQ(services->PlannedOutages().Arrivals("get-inventory"), 2);

    services.Stop();
    EXPECT_THAT(player.Try(&Backend::GetInventory).error,
                FieldsAre(BackendError::Kind::NoAnswer, "ConnectionError", _));
    EXPECT_FALSE(IsReachable());
    services.Start();
    EXPECT_TRUE(IsReachable());
}

TEST_F(BackendClientTest, AScriptThatCannotRunStillAnswers) {
    const auto isError = [](const char* code) { return FieldsAre("", Optional(Field(&Fault::code, code))); };
    EXPECT_THAT(player.Do(&Backend::RunScript, "noSuchScript", ""), isError("UnknownFunction"));
    EXPECT_THAT(player.Do(&Backend::RunScript, "updateTeam", R"({"TeamMembers":5})"), isError("InvalidArgument"));
}

TEST_F(BackendClientTest, ALoginStillOnItsWayDoesNotOutliveForgetting) {
    player.backend.Login({.id = "another phone"}, {}, {});
    player.backend.ForgetCredentials();
    player.Settle();
    EXPECT_EQ(player.Try(&Backend::GetInventory).error.code, "NotAuthenticated");
}

}  // namespace
}  // namespace vandoria::online

/*
 * Runs the account server and checks who can reach which account, and for how long. Ann and Bob
 * come from the base fixture, each with an account and a device id; further players log in as the
 * tests need them. Most tests change the account through the backend or the server's functions,
 * move the test clock or restart the services, and then ask again. Options changed in a test count
 * from the next Start. The helpers cover what recurs: whom an id leads to, signing in by e-mail,
 * and fetching and using a reset link.
 */
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/base/Strings.h"
#include "server/ServerTest.h"
#include "server/storage/Database.h"
#include "support/LogCapture.h"
#include "support/LoopbackCaller.h"

namespace vandoria::server {
namespace {

// The capital letter matters: a test below tries to register the same address in small letters and
// is refused as a duplicate.
const SignInArgument kAnnsSignIn{"Ann@example.org", "correct horse"};

class Accounts : public ServerTest {
protected:
    std::string PlayerOf(IdKind kind, const std::string& id) {
        // The false asks the server not to create an account, so an unknown id gives "NotFound"
        // instead of a new player. Returning the id or the error code as one string lets a test
        // expect either. A hit is a real login and opens a session.
        const auto outcome = TestPlayer(services->Origin(), "").Try(&Backend::Login, LoginRequest{kind, id, false});
        return outcome.result ? outcome.result->playerId : outcome.error.code;
    }

    LoginWithSupabaseCloudReponse SignIn(TestPlayer& player, const SignInArgument& argument) {
        return player.Function<LoginWithSupabaseCloudReponse>("LoginWithSupabase", argument);
    }

    std::string RequestResetLink() {
        // Bob does the asking, since a reset needs no login of the account's owner.
        EXPECT_TRUE(bob.Function("ForgotPasswordWithSupabase", EmailArgument{kAnnsSignIn.email}).success);
        const std::string mail = ReadFile(services.options.stateFolder + "/outbox/" + ann.Id() + "-reset.eml").value();
        // The link has to be the last thing in the mail, because everything from the server's
        // origin to the end is taken.
        return std::string(Trim(mail.substr(mail.find(services->Origin()))));
    }

    int ChoosePassword(const std::string& link, const std::string& password) {
        const char* form = "application/x-www-form-urlencoded";
        // The password goes into the form as it is, so callers must write it encoded:
        // "battery+staple" sets "battery staple".
        return bob.Fetch({.method = "POST", .url = link, .contentType = form, .body = "password=" + password}).status;
    }

    /// What a stranger on `address` is told when he signs in with these, from a throw-away account of his own.
    std::string SignInFrom(const std::string& address, const SignInArgument& argument) {
        const LoopbackCaller caller(address, services->Origin());
        const auto post = [&](const char* name, const std::string& body, const std::string& ticket = {}) {
            return caller.Post(std::string(kOperationsPath) + name, body, ticket).body;
        };
        // The address doubles as the id of the throw-away account, so each address has one of its
        // own.
        const auto login = TryFromJson<LoginResult>(post(LoginRequest::kName, ToJson(LoginRequest{.id = address})));
        if (!login) return "not logged in";
        const FunctionRequest request{{.FunctionName = "LoginWithSupabase", .FunctionParameter = {ToJson(argument)}},
                                      login->entity};
        const auto result = TryFromJson<ScriptResult>(post(FunctionRequest::kName, ToJson(request), login->ticket));
        const auto reply = TryFromJson<LoginWithSupabaseCloudReponse>(result ? result->functionResult : "");
        // Each stage that can fail has its own text, so a failed test shows how far the stranger
        // got.
        return !reply ? "no reply" : reply->success ? "in" : reply->message;
    }
};

TEST_F(Accounts, ADeviceFindsItsAccountAndItsPicturesOnAnotherPort) {
    EXPECT_TRUE(ann.login.newlyCreated);
    const auto address = FromJson<std::string>(ann.Fetch(Upload(kOnePixel)).body);
    ann.Do(&Backend::SetAvatarUrl, address);
    // A second upload that is not made the avatar must leave the first one in place.
    ann.Fetch(Upload(kOnePixel));
    // The empty value has to come back as an empty value and not count as a removed key.
    ann.Do(&Backend::UpdateUserData, KeyValues{{"Level", "3"}, {"invitationAccepted", ""}},
           UserDataPermission::Private);

    // The avatar's address was made under the old port, so the one in the next login's payload has
    // to lead to the new one.
    services.StartOnAnotherPort();
    TestPlayer again(services->Origin(), "ann's phone");
    const CombinedInfo& payload = again.login.payload;
    EXPECT_EQ(again.Id(), ann.Id());
    EXPECT_FALSE(again.login.newlyCreated);
    EXPECT_EQ(payload.userData, (KeyValues{{"Level", "3"}, {"invitationAccepted", ""}}));
    EXPECT_EQ(again.Fetch({.url = payload.accountInfo->avatarUrl}).body, kOnePixel);

    // Bob has set no picture here, so the look-up answers with a stock avatar, which must itself
    // be there to fetch.
    const std::string lookUp = payload.titleData.at("AwsURL") + "/profile/picture?id=" + bob.Id();
    const auto stockAvatar = FromJson<std::string>(again.Fetch({.url = lookUp, .bearer = again.backend.Ticket()}).body);
    EXPECT_TRUE(again.Fetch({.url = stockAvatar}).Succeeded());
}

TEST_F(Accounts, OnlyAForcedLinkTakesAnIdAndUnlinkingSparesOtherDevices) {
    EXPECT_EQ(bob.Try(&Backend::LinkId, LinkIdRequest{.id = "ann's phone"}).error.code, "IdTaken");
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), ann.Id());
    // The same text under another kind is another id.
    EXPECT_EQ(PlayerOf(IdKind::Custom, "ann's phone"), "NotFound");

    bob.Do(&Backend::LinkId, LinkIdRequest{.id = "ann's phone", .force = true});
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), bob.Id());
    // The id is Bob's by now, so Ann's unlinking must not take it from him.
    ann.Do(&Backend::UnlinkDevice, IdKind::AndroidDevice);
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), bob.Id());

    // Bob holds two device ids at this point. Only the one he linked last goes, and his own phone
    // still finds him.
    bob.Do(&Backend::UnlinkDevice, IdKind::AndroidDevice);
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), "NotFound");
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "bob's phone"), bob.Id());
}

TEST_F(Accounts, AnotherPlayerSeesOnlyWhatIsPublic) {
    ann.Do(&Backend::SetDisplayName, "Ann");
    // The word "secret" is planted in the custom id, the private data and the e-mail address, so
    // that one search of the whole answer covers all three.
    ann.Do(&Backend::LinkId, LinkIdRequest{IdKind::Custom, "VDR-secret"});
    ann.Do(&Backend::UpdateUserData, KeyValues{{"UserTeam", "{}"}}, UserDataPermission::Public);
    ann.Do(&Backend::UpdateUserData, KeyValues{{"dateOfBirth", "secret"}}, UserDataPermission::Private);
    ann.Function("RegisterWithSupabase", SignInArgument{"secret@example.org", "correct horse"});

    const CombinedInfo seen = bob.Do(&Backend::GetCombinedInfo, ann.Id(), InfoSelection::Everything());
    EXPECT_EQ(seen.accountInfo->displayName, "Ann");
    EXPECT_THAT(seen.userData, ElementsAre(Key("UserTeam")));
    // Ann does have read-only data since she registered, but it is not for others.
    EXPECT_THAT(seen.readOnlyData, IsEmpty());
    EXPECT_THAT(ToJson(seen), Not(HasSubstr("secret")));

    const std::vector<std::string> keys = {"dateOfBirth", "absent"};
    // Both the private key and the missing one are left out without an error, so Bob cannot tell
    // them apart. Ann gets the first.
    EXPECT_THAT(bob.Do(&Backend::GetUserData, ann.Id(), keys).data, IsEmpty());
    EXPECT_THAT(ann.Do(&Backend::GetUserData, ann.Id(), keys).data, ElementsAre(Key("dateOfBirth")));
    EXPECT_EQ(ann.Do(&Backend::GetAccountInfo, ann.Id()).customId, "VDR-secret");
}

TEST_F(Accounts, SigningInOnAnotherPhoneLeadsToTheRegisteredAccount) {
    ASSERT_TRUE(ann.Function("RegisterWithSupabase", kAnnsSignIn).success);
    // The mark is set by the server and reaches the game with the next login.
    EXPECT_EQ(TestPlayer(services->Origin(), "ann's phone").login.payload.readOnlyData.at("supabaseLinked"), "true");

    // In turn: an address already taken, apart from its capital; one without a full domain; and a
    // password of seven characters where eight are needed.
    const std::pair<SignInArgument, const char*> refusals[] = {
        {{"ann@example.org", "another one"}, "User already registered"},
        {{"bob@example", "long enough"}, "Unable to validate email address: invalid format"},
        {{"bob@example.org", "seven77"}, "Password should be at least 8 characters"},
    };
    for (const auto& [argument, text] : refusals)
        EXPECT_EQ(bob.Function("RegisterWithSupabase", argument).message, text);
    EXPECT_EQ(SignIn(bob, {kAnnsSignIn.email, "wrong horse"}).message, "Cloud not authenticate");
    // Ann is already on the account that the e-mail belongs to, so there is nothing to switch.
    EXPECT_FALSE(SignIn(ann, kAnnsSignIn).data.replaceUser);

    // Signing in does not move Bob himself. He is handed a custom id, and logging in with that
    // leads to Ann's account.
    const AccountSwitch account = SignIn(bob, kAnnsSignIn).data;
    EXPECT_TRUE(account.replaceUser);
    EXPECT_EQ(PlayerOf(IdKind::Custom, account.newCustomId), ann.Id());
}

TEST_F(Accounts, AResetLinkWorksOnceAndForAnHourWhoeverAsksAgain) {
    ann.Function("RegisterWithSupabase", kAnnsSignIn);
    const std::string stale = RequestResetLink();
    // One minute past the hour for which a link holds, and below one minute short of it.
    services.clock.Advance(61min);
    EXPECT_EQ(ChoosePassword(stale, "too-late-now"), 404);

    const std::string link = RequestResetLink();
    services.clock.Advance(59min);
    // Asking again within the hour gives the same link, so another person's request cannot spoil
    // the one Ann already has.
    EXPECT_EQ(RequestResetLink(), link);
    EXPECT_THAT(bob.Fetch({.url = link}).body, HasSubstr("<form"));
    // Neither opening the form nor a refused password uses the link up; only the success below
    // does.
    EXPECT_EQ(ChoosePassword(link, "short"), 400);
    EXPECT_EQ(ChoosePassword(link, "battery+staple"), 200);
    EXPECT_EQ(ChoosePassword(link, "a-second-use"), 404);

    // The reset ended Ann's session, so her phone has to log in anew before it can call a
    // function.
    TestPlayer again(services->Origin(), "ann's phone");
    EXPECT_FALSE(SignIn(again, kAnnsSignIn).success);
    EXPECT_TRUE(SignIn(again, {kAnnsSignIn.email, "battery staple"}).success);
}

TEST_F(Accounts, AResetLetsInTheOwnerWhomAStrangersGuessesKeptOut) {
    ann.Function("RegisterWithSupabase", kAnnsSignIn);
    for (int i = 0; i < 5; ++i) {
        // Each guess comes from an address and an account of its own, so what adds up to five must
        // be counted for Ann's e-mail and not for the caller.
        EXPECT_EQ(SignInFrom(fmt::format("127.0.2.{}", i + 1), {kAnnsSignIn.email, "wrong horse"}),
                  "Cloud not authenticate");
    }
    // Even the right password is refused now, which is the state that the reset has to lift.
    ASSERT_THAT(SignIn(ann, kAnnsSignIn).message, HasSubstr("Too many wrong passwords"));

    ASSERT_EQ(ChoosePassword(RequestResetLink(), "battery+staple"), 200);
    TestPlayer again(services->Origin(), "ann's phone");
    EXPECT_TRUE(SignIn(again, {kAnnsSignIn.email, "battery staple"}).success);
}

TEST_F(Accounts, APasswordResetDuringALoginsCheckKeepsTheOldPasswordOut) {
    ann.Function("RegisterWithSupabase", kAnnsSignIn);
    const std::string link = RequestResetLink();
    std::atomic<bool> reset = false;
    // The hook runs between the check of a password and the answer, so the reset falls right after
    // the old password was found correct.
    services.options.afterPasswordCheck = [&] {
        // The last sign-in of this test passes here too. Without the exchange it would try the
        // used link again and get 404 instead of 200.
        if (!reset.exchange(true)) {
            EXPECT_EQ(ChoosePassword(link, "battery+staple"), 200);
        }
    };
    services.Start();

    TestPlayer thief(services->Origin(), "thief's phone");
    const LoginWithSupabaseCloudReponse refused = SignIn(thief, kAnnsSignIn);
    // Without this, a hook that did not run would leave the refusal below unexplained.
    ASSERT_TRUE(reset);
    EXPECT_EQ(refused.message, "Cloud not authenticate");
    // A refusal must not carry an id that opens the account.
    EXPECT_TRUE(refused.data.newCustomId.empty());
    EXPECT_TRUE(SignIn(thief, {kAnnsSignIn.email, "battery staple"}).success);
}

TEST_F(Accounts, APasswordResetEndsWhatTheOldPasswordOpened) {
    // Ann's phone keeps a custom id of its own, as the game does.
    ann.Do(&Backend::LinkId, LinkIdRequest{IdKind::Custom, "VDR-anns-own"});
    ann.Function("RegisterWithSupabase", kAnnsSignIn);

    // Whoever knows the password reaches the account on his phone, and links that phone too.
    const std::string handedOut = SignIn(bob, kAnnsSignIn).data.newCustomId;
    TestPlayer thief(services->Origin(), "");
    // The id handed to Bob is all that is needed here, so the thief holds a ticket of Ann's
    // account without giving a password himself.
    thief.login = thief.Do(&Backend::Login, LoginRequest{IdKind::Custom, handedOut, false});
    ASSERT_EQ(thief.Id(), ann.Id());
    thief.Do(&Backend::LinkId, LinkIdRequest{.id = "thief's phone", .force = true});

    ASSERT_EQ(ChoosePassword(RequestResetLink(), "battery+staple"), 200);
    // The reset ends Ann's own ticket along with the thief's, as both were issued before it.
    for (TestPlayer* player : {&ann, &thief}) {
        EXPECT_EQ(player->Try(&Backend::GetInventory).error.code, "NotAuthenticated");
    }
    // The id handed out for the old password and the phone linked afterwards are gone. Ann's
    // custom id and her phone were linked before she registered, and stay.
    EXPECT_EQ(PlayerOf(IdKind::Custom, handedOut), "NotFound");
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "thief's phone"), "NotFound");
    EXPECT_EQ(PlayerOf(IdKind::Custom, "VDR-anns-own"), ann.Id());
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), ann.Id());

    // Bob's own session belongs to his own account, so the reset left it alone and he can still
    // ask. The id he gets must be a new one, or the old one would open the account again.
    const std::string fresh = SignIn(bob, {kAnnsSignIn.email, "battery staple"}).data.newCustomId;
    EXPECT_NE(fresh, handedOut);
    EXPECT_EQ(PlayerOf(IdKind::Custom, fresh), ann.Id());
}

TEST_F(Accounts, AnAccountHasOneEmailLoginAndAResetKeepsOnlyWhatCameBeforeIt) {
    ann.Do(&Backend::LinkId, LinkIdRequest{IdKind::Custom, "VDR-anns-own"});
    // The minutes set the links made before the e-mail clearly apart from those made after it,
    // since the reset decides by that order.
    services.clock.Advance(1min);
    ASSERT_TRUE(ann.Function("RegisterWithSupabase", kAnnsSignIn).success);

    // Whoever knows the password logs in on his phone and tries to add an e-mail of his own.
    services.clock.Advance(1min);
    TestPlayer thief(services->Origin(), "");
    thief.login = thief.Do(&Backend::Login, LoginRequest{IdKind::Custom, SignIn(bob, kAnnsSignIn).data.newCustomId});
    ASSERT_EQ(thief.Id(), ann.Id());
    const EmailCredentials thiefs{"thief@example.org", "thief's password", "thief"};
    EXPECT_EQ(thief.Try(&Backend::AddPasswordLogin, thiefs).error.code, "AlreadyRegistered");
    // The same either way round.
    bob.Do(&Backend::AddPasswordLogin, EmailCredentials{"bob@example.org", "bob's password", "bob"});
    EXPECT_EQ(bob.Function("RegisterWithSupabase", SignInArgument{"bob@example.net", "correct horse"}).message,
              "User already registered");

    // Ann's phone links its id again at each login, as the game does; an id linked since the e-mail was set up is not
    // hers for sure.
    ann.Do(&Backend::LinkId, LinkIdRequest{.id = "ann's phone", .force = true});
    // Ann links this one herself, but after the e-mail was set up, so it is lost in the reset.
    ann.Do(&Backend::LinkId, LinkIdRequest{IdKind::Custom, "VDR-linked-later"});
    ASSERT_EQ(ChoosePassword(RequestResetLink(), "battery+staple"), 200);

    EXPECT_EQ(PlayerOf(IdKind::Custom, "VDR-linked-later"), "NotFound");
    EXPECT_EQ(PlayerOf(IdKind::Custom, "VDR-anns-own"), ann.Id());
    EXPECT_EQ(PlayerOf(IdKind::AndroidDevice, "ann's phone"), ann.Id());
    TestPlayer again(services->Origin(), "ann's phone");
    // The address comes back in small letters, though it was registered with a capital.
    EXPECT_EQ(again.Do(&Backend::GetAccountInfo, ann.Id()).email, "ann@example.org");
    EXPECT_TRUE(again.Try(&Backend::LoginWithEmail, thiefs.email, thiefs.password).error.IsRefusal());
}

TEST_F(Accounts, APlayerHoldsOnlyHisNewestTickets) {
    services.options.access.mostSessions = 3;
    services.Start();
    std::vector<std::unique_ptr<TestPlayer>> logins;
    const auto logIn = [&] {
        // A second between logins gives the tickets different ages, so it is clear which are the
        // newest.
        services.clock.Advance(1s);
        logins.push_back(std::make_unique<TestPlayer>(services->Origin(), "ann's phone"));
    };
    const auto holding = [&] {
        std::vector<bool> holds;
        // Asks with each ticket in the order of the logins, so the last value belongs to the
        // newest.
        for (const auto& login : logins) holds.push_back(login->Try(&Backend::GetInventory).result.has_value());
        return holds;
    };
    for (int i = 0; i < 3; ++i) logIn();

    // The ticket from the fixture is Ann's fourth newest now and falls out, while Bob's is not
    // counted with hers.
    EXPECT_EQ(ann.Try(&Backend::GetInventory).error.code, "NotAuthenticated");
    EXPECT_THAT(holding(), ElementsAre(true, true, true));
    EXPECT_TRUE(bob.Try(&Backend::GetInventory).result);

    // A lower limit takes effect at the player's next login, which ends all that are past it.
    services.options.access.mostSessions = 1;
    services.Start();
    logIn();
    EXPECT_THAT(holding(), ElementsAre(false, false, false, true));
    EXPECT_TRUE(bob.Try(&Backend::GetInventory).result);
}

TEST_F(Accounts, ExpiredSessionsAreSweptFromTheStartWhileRequestsAreAnswered) {
    const std::string file = services.options.stateFolder + "/services.db";
    // The sessions of the fixture start on day 0 and this one on day 20. On day 31 the first two
    // have run out and this one still holds.
    services.clock.Advance(20 * 24h);
    TestPlayer later(services->Origin(), "ann's phone");
    services.Stop();
    {
        // Many runs of the sweep, among the real ones.
        Database database(file);
        // One transaction, so that the rows are written with one commit instead of 100,000. The
        // block closes the database before the server opens it again.
        Transaction writing(database);
        for (int i = 0; i < 100'000; ++i) {
            database.Run("INSERT INTO sessions (digest, player, expires) VALUES (?, ?, ?)", std::to_string(i), ann.Id(),
                         services.clock.Now());
        }
        writing.Commit();
    }
    services.clock.Advance(11 * 24h);
    // Must be in place before Start, or the line about the sweep could be missed.
    const LogCapture log;
    services.Start();

    EXPECT_TRUE(later.Try(&Backend::GetInventory).result);
    EXPECT_FALSE(log.Has("Swept")) << "the port opens before the sweep, which lets requests in between its runs";
    // Waits up to 30 seconds, 3000 times 10 ms, and goes on as soon as the line appears.
    for (int i = 0; i < 3000 && !log.Has("Swept"); ++i) std::this_thread::sleep_for(10ms);
    // Ann's and Bob's first sessions have expired too.
    EXPECT_TRUE(log.Has("Swept 100002 expired sessions"));
    services.Stop();
    Database database(file);
    const Transaction reading(database);
    // What is left is the session from day 20, which also answered the request above.
    EXPECT_EQ(database.Value<int>("SELECT count(*) FROM sessions"), 1);
}

TEST_F(Accounts, TheBackendsOwnEmailLoginReachesItsAccount) {
    TestPlayer panel(services->Origin(), "");
    const LoginResult made = panel.Do(&Backend::Register, EmailCredentials{"cy@example.org", "cy's password", "cy"});
    // Ann already has an account, and the e-mail is added to it, so logging in with it must lead
    // to her and not to a new player.
    ann.Do(&Backend::AddPasswordLogin, EmailCredentials{"ann@example.org", "ann's password", "ann"});

    EXPECT_EQ(panel.Do(&Backend::LoginWithEmail, "cy@example.org", "cy's password").playerId, made.playerId);
    EXPECT_EQ(panel.Do(&Backend::LoginWithEmail, "ann@example.org", "ann's password").playerId, ann.Id());
    // The password is a valid one, but of another account.
    EXPECT_TRUE(panel.Try(&Backend::LoginWithEmail, "ann@example.org", "cy's password").error.IsRefusal());
}

TEST_F(Accounts, TicketsAndRelayTokensHoldForOnePlayerUntilTheyExpire) {
    const RelayToken relay = ann.Do(&Backend::GetRelayToken);
    EXPECT_EQ(relay.host, "127.0.0.1");
    // A token issued before the restart must still hold after it.
    services.Start();
    EXPECT_TRUE(services->VerifyRelayToken(ann.Id(), relay.token));
    EXPECT_FALSE(services->VerifyRelayToken(bob.Id(), relay.token));
    // The token shows its expiry date in plain form, and changing the year must break it. The year
    // here has to match the test clock, or nothing would be replaced.
    EXPECT_FALSE(services->VerifyRelayToken(ann.Id(), ReplaceAll(relay.token, "2027-", "2099-")));
    EXPECT_FALSE(services->VerifyRelayToken(ann.Id(), ""));
    EXPECT_TRUE(ann.Try(&Backend::GetInventory).result);

    // After 31 days both have run out, the relay token and the ticket of the session.
    services.clock.Advance(31 * 24h);
    EXPECT_FALSE(services->VerifyRelayToken(ann.Id(), relay.token));
    EXPECT_EQ(ann.Try(&Backend::GetInventory).error.code, "NotAuthenticated");
}

TEST_F(Accounts, APasswordResetEndsEveryRelayTokenOfThePlayerAndNoOther) {
    ann.Function("RegisterWithSupabase", kAnnsSignIn);
    // Two tokens, so that ending just the newest would not be enough.
    const std::vector<RelayToken> stolen = {ann.Do(&Backend::GetRelayToken), ann.Do(&Backend::GetRelayToken)};
    const RelayToken bobs = bob.Do(&Backend::GetRelayToken);
    EXPECT_EQ(ChoosePassword(RequestResetLink(), "battery+staple"), 200);

    // Taken after the reset and from a new login, because Ann's old ticket has ended.
    const RelayToken fresh = TestPlayer(services->Origin(), "ann's phone").Do(&Backend::GetRelayToken);
    // The loop restarts the server after each pass, so the second one checks that the ended tokens
    // stay ended and the others stay good.
    for (int start = 0; start < 2; ++start, services.Start()) {
        for (const RelayToken& token : stolen) EXPECT_FALSE(services->VerifyRelayToken(ann.Id(), token.token));
        EXPECT_TRUE(services->VerifyRelayToken(ann.Id(), fresh.token));
        EXPECT_TRUE(services->VerifyRelayToken(bob.Id(), bobs.token));
    }
}

TEST_F(Accounts, NoSecretIsInTheLogOrTheDatabase) {
    // Stands before the first call, so that everything the test causes to be logged is in it.
    const LogCapture log;
    ann.Do(&Backend::SetDisplayName, "Findable Ann");
    ann.Do(&Backend::LinkId, LinkIdRequest{IdKind::Custom, "VDR-custom-id"});
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"push-token", true, "Registered"});
    ann.Function("RegisterWithSupabase", kAnnsSignIn);
    SignIn(bob, kAnnsSignIn);
    // The token is what follows the last equals sign of the link.
    const std::string resetToken = Split(RequestResetLink(), '=').back();
    const std::string relayToken = ann.Do(&Backend::GetRelayToken).token;

    std::string written = log.Text();
    // Reads the files as raw bytes. The iterator does not enter subfolders, so the mails in the
    // outbox, which have to contain the reset link, are left out.
    for (const auto& file : std::filesystem::directory_iterator(services.options.stateFolder)) {
        written += ReadFile(file.path()).value_or("");
    }
    // Shows that the search can find what the database holds; without it, files that could not be
    // read would pass as free of secrets.
    ASSERT_TRUE(Contains(written, "Findable Ann"));
    for (const std::string& secret : std::vector<std::string>{"ann's phone", "VDR-custom-id", "push-token", resetToken,
                                                              relayToken, kAnnsSignIn.password, ann.backend.Ticket()}) {
        EXPECT_FALSE(Contains(written, secret)) << secret;
    }
}

}  // namespace
}  // namespace vandoria::server

#include <array>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Sessions.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"
#include "server/matches/RelayTokens.h"

namespace vandoria::server {

using namespace online;

namespace {

/// The backend's own e-mail logins and the maker's account service know nothing of each other.
enum class Realm { Backend, Maker };

constexpr int kShortestPassword = 8;
constexpr size_t kLongestUsername = 64;
constexpr std::chrono::hours kResetLinkLife{1};
constexpr char kResetPath[] = "/reset-password";

constexpr char kResetMail[] = R"(To: {}
Subject: Your Vandoria password

Open this link within an hour to choose a new password:
{}{}?token={}
)";

constexpr char kPage[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="referrer" content="no-referrer"><title>Vandoria</title>
<body style="font: 18px sans-serif; max-width: 26em; margin: 4em auto"><h1>Vandoria</h1><p>{}</p>{}</body></html>
)";

/// It posts to the page's own address, which carries the token.
constexpr char kResetForm[] = R"(<form method="post">
<input type="password" name="password" autocomplete="new-password" aria-label="New password" required>
<button>Save</button></form>)";

/// A hash takes 64 MB and about a tenth of a second, so only a few are made at once, outside the transaction; a request
/// that finds no turn is refused as the server being busy, and its worker goes on to others.
template <class Work>
auto WithPasswordTurn(Call& call, Work work) {
    return call.transaction.Aside([&] {
        const FrontLimits& limits = call.world.options.front;
        Turnstile& turnstile = call.world.throttles.passwords;
        if (!turnstile.Enter(limits.passwordChecks, limits.passwordWaiting)) throw Busy();
        const struct Leaving {
            Turnstile& turnstile;
            ~Leaving() { turnstile.Leave(); }
        } leaving{turnstile};
        return work();
    });
}

/// Checked against when the e-mail is unknown, so that refusing it takes as long as refusing a wrong password.
const std::string& StandInHash(const Vault& vault) {
    static const std::string hash = vault.HashPassword(vault.NewSecret());
    return hash;
}

Refusal TooManyTries(std::chrono::milliseconds wait) {
    return {Status::TooManyRequests, "TooManyAttempts",
            fmt::format("Too many wrong passwords. Please try again in {} seconds.",
                        std::chrono::ceil<std::chrono::seconds>(wait).count())};
}

void RequirePassword(const std::string& password) {
    if (Utf16Length(password) < kShortestPassword) {
        throw Refusal(Status::BadRequest, "InvalidPassword", "Password should be at least 8 characters");
    }
}

std::string HashNewPassword(Call& call, const std::string& password) {
    RequirePassword(password);
    return WithPasswordTurn(call, [&] { return call.vault.HashPassword(password); });
}

struct NewLogin {
    std::string email;
    std::string username;
    std::string hash;
};

/// Refuses what no hash could make acceptable.
void RequireNewLogin(const EmailCredentials& credentials) {
    if (!credentials.username.empty()) RequireLine(credentials.username, kLongestUsername, "The user name");
    RequireEmail(credentials.email);
    RequirePassword(credentials.password);
}

NewLogin PrepareLogin(Call& call, const EmailCredentials& credentials) {
    RequireNewLogin(credentials);
    return {RequireEmail(credentials.email), credentials.username, HashNewPassword(call, credentials.password)};
}

Refusal AlreadyRegistered() {
    return {Status::Conflict, "AlreadyRegistered", "User already registered"};
}

/// An account has one e-mail login at most, in either realm: a second would be one that a password reset of the first
/// cannot be sure to end, and the game shows one. Asked before the hash is made, and again as the login is stored.
void RequireNoEmailLogin(Call& call, const std::string& player) {
    if (call.db.Exists("SELECT 1 FROM passwords WHERE player = ?", player)) throw AlreadyRegistered();
}

void StoreLogin(Call& call, Realm realm, const std::string& player, const NewLogin& login) {
    RequireNoEmailLogin(call, player);
    if (!call.db.Run(
            "INSERT OR IGNORE INTO passwords (email, realm, player, username, hash, proved) VALUES (?, ?, ?, ?, ?, ?)",
            login.email, realm, player, login.username, login.hash, call.now)) {
        throw AlreadyRegistered();
    }
}

/// The back-off counts a try against the caller's address and against the e-mail in its realm.
std::array<std::string, 2> TryKeysOf(const std::string& peer, Realm realm, const std::string& email) {
    return {"from " + peer, fmt::format("for {} {}", static_cast<int>(realm), email)};
}

std::optional<std::tuple<std::string, std::string>> PasswordLoginOf(Call& call, Realm realm, const std::string& email) {
    return call.db.Row<std::string, std::string>("SELECT player, hash FROM passwords WHERE email = ? AND realm = ?",
                                                 email, realm);
}

bool IsPassword(Call& call, const std::string& hash, const std::string& password) {
    return WithPasswordTurn(call, [&] {
        const bool right = call.vault.IsPassword(hash, password);
        if (call.world.options.afterPasswordCheck) call.world.options.afterPasswordCheck();
        return right;
    });
}

/// After a few wrong passwords from one address, or for one e-mail, the next try waits, and no hash is checked for it.
/// A try counts as wrong until its check has said otherwise, so tries sent at once get no more checks than one by one;
/// one that found no turn for its check was never made. The session is made in the transaction that finds the
/// password still the one checked, since a reset may have changed it during the check.
std::string Authenticate(Call& call, Realm realm, const std::string& email, const std::string& password) {
    const std::string address = ToLower(Trim(email));
    const auto keys = TryKeysOf(call.peer, realm, address);
    BackOff& backOff = call.world.throttles.failedPasswords;
    if (const auto wait = backOff.Try(keys, call.now); wait.count() > 0) throw TooManyTries(wait);

    const auto login = PasswordLoginOf(call, realm, address);
    bool right = false;
    try {
        right = IsPassword(call, login ? std::get<1>(*login) : StandInHash(call.vault), password);
    } catch (const Refusal&) {
        backOff.Withdraw(keys, call.now);
        throw;
    }
    if (!login || !right || PasswordLoginOf(call, realm, address) != login) {
        throw Refusal(Status::Unauthorized, "InvalidEmailOrPassword", "Cloud not authenticate");
    }
    backOff.Succeed(keys[0]);
    backOff.Forget(keys[1]);
    return std::get<0>(*login);
}

LoginResult LogInByEmail(Call& call, const EmailLoginRequest& request) {
    return LogIn(call, Authenticate(call, Realm::Backend, request.email, request.password), false);
}

/// The account is counted before its password is hashed, so that an address past its accounts takes no hash's turn.
LoginResult Register(Call& call, const RegisterRequest& request) {
    RequireNewLogin(request);
    CountNewAccount(call);
    const NewLogin login = PrepareLogin(call, request);
    const std::string player = CreatePlayer(call);
    StoreLogin(call, Realm::Backend, player, login);
    return LogIn(call, player, true);
}

void AddPasswordLogin(Call& call, const AddPasswordLoginRequest& request) {
    RequireNoEmailLogin(call, call.player);
    StoreLogin(call, Realm::Backend, call.player, PrepareLogin(call, request));
}

void RegisterWithMaker(Call& call, const SignInArgument& argument) {
    RequireNoEmailLogin(call, call.player);
    StoreLogin(call, Realm::Maker, call.player, PrepareLogin(call, {argument.email, argument.password}));
    PlayerData(call, call.player, Shelf::ReadOnly).Set("supabaseLinked", "true");
}

void SignInWithMaker(Call& call, const SignInArgument& argument, LoginWithSupabaseCloudReponse& reply) {
    const std::string owner = Authenticate(call, Realm::Maker, argument.email, argument.password);
    reply.data.replaceUser = owner != call.player;
    if (reply.data.replaceUser) reply.data.newCustomId = HandOutCustomId(call, owner);
}

/// Succeeds for an unknown address too. The link never uses the caller's idea of our address, which he could forge.
void SendResetLink(Call& call, const EmailArgument& argument) {
    const std::string email = RequireEmail(argument.email);
    const auto owner =
        call.db.Value<std::string>("SELECT player FROM passwords WHERE email = ? AND realm = ?", email, Realm::Maker);
    if (!owner) return;

    // Whoever asks again cannot spoil the link in the owner's mail: it lives out its hour, and the mail stays as it is.
    call.db.Run("DELETE FROM password_resets WHERE email = ? AND expires <= ?", email, call.now);
    const std::string token = call.vault.NewSecret();
    if (!call.db.Run("INSERT OR IGNORE INTO password_resets (email, digest, expires) VALUES (?, ?, ?)", email,
                     call.vault.Digest(token), call.now + kResetLinkLife)) {
        return;
    }

    const ServiceOptions& options = call.world.options;
    const std::filesystem::path outbox = std::filesystem::path(options.stateFolder) / "outbox";
    std::filesystem::create_directories(outbox);
    WriteFileAtomically(outbox / (*owner + "-reset.eml"),
                        fmt::format(kResetMail, email, options.publicOrigin, kResetPath, token));
}

std::string RequireResetLink(Call& call, const Request& request) {
    const auto email = call.db.Value<std::string>("SELECT email FROM password_resets WHERE digest = ? AND expires > ?",
                                                  call.vault.Digest(request.Field("token")), call.now);
    if (!email) throw NotFound("This link has expired. Please ask for a new one in the game.");
    return *email;
}

/// Whoever knew the old password may have logged in with it, here or on a phone of his own, and linked ids or another
/// e-mail of his own since the e-mail was last proved. The e-mail that the link went to is the one the owner keeps; an
/// account that holds another one from before there could be only one loses that too.
void EndAccessOf(Call& call, const std::string& player, const std::string& email, UtcTime proved) {
    EndSessionsOf(call, player);
    EndHandedOutIdsOf(call, player);
    call.db.Run("DELETE FROM login_ids WHERE player = ? AND added > ?", player, proved);
    call.db.Run("DELETE FROM passwords WHERE player = ? AND NOT (email = ? AND realm = ?)", player, email,
                Realm::Maker);
    RevokeRelayTokens(call, player);
}

void ResetPassword(Call& call, const Request& request) {
    const std::string hash = HashNewPassword(call, request.Field("password"));
    // The link may have been used while the hash was being made.
    const std::string email = RequireResetLink(call, request);
    const auto login = call.db.Row<std::string, UtcTime>(
        "SELECT player, proved FROM passwords WHERE email = ? AND realm = ?", email, Realm::Maker);
    call.db.Run("UPDATE passwords SET hash = ?, proved = ? WHERE email = ? AND realm = ?", hash, call.now, email,
                Realm::Maker);
    call.db.Run("DELETE FROM password_resets WHERE email = ?", email);
    if (login) EndAccessOf(call, std::get<0>(*login), email, std::get<1>(*login));
    // The owner has proved his mailbox: whoever made the wrong guesses at his e-mail no longer keeps him out.
    call.world.throttles.failedPasswords.Forget(TryKeysOf(call.peer, Realm::Maker, email)[1]);
}

Response Page(std::string_view text, std::string_view form = "", Status status = Status::Ok) {
    return {fmt::format(kPage, text, form), "text/html; charset=utf-8", status};
}

Response ResetPage(Call& call, const Request& request) {
    try {
        RequireResetLink(call, request);
        if (request.method == "GET") return Page("Choose a new password.", kResetForm);
        ResetPassword(call, request);
        return Page("Your password has been changed. You can sign in with it now.");
    } catch (const Refusal& refusal) {
        return Page(refusal.what(), refusal.status == Status::NotFound ? "" : kResetForm, refusal.status);
    }
}

}  // namespace

void ServeEmailAccounts(Api& api) {
    api.Serve(LogInByEmail, Access::Anyone);
    api.Serve(Register, Access::Anyone);
    api.Serve(AddPasswordLogin);
    api.functions.Add("RegisterWithSupabase", RegisterWithMaker);
    api.functions.Add("LoginWithSupabase", SignInWithMaker);
    api.functions.Add("ForgotPasswordWithSupabase", SendResetLink);
    for (const char* method : {"GET", "POST"}) api.ServePublic(method, kResetPath, ResetPage);
}

}  // namespace vandoria::server

/*
 * Keeps the player's account record current and sends login, consent and onboarding data to the
 * backend. Current is the shared state: UpdateAccountInfo replaces it, and SetDisplayName changes
 * its name once the backend has accepted it. The Supabase, onboarding and sharing methods leave
 * the session's fields alone and only turn arguments into script calls and replies into plain
 * callbacks.
 */
#include <fmt/chrono.h>

#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

// Leap days are left out: 40 years make 14,600 days, about ten too few, which is close enough for
// an estimate.
constexpr std::chrono::days kRoughYear{365};

}  // namespace

void PlayFabAuthManager::UpdateAccountInfo(Callback<> onComplete, std::optional<AccountInfo> info) {
    if (!info) {
        // Calls this method again with the account filled in, so the second pass skips the read.
        // If the read fails, the error is reported and `onComplete` is not called.
        const auto read = [this, onComplete](const AccountInfo& account) { UpdateAccountInfo(onComplete, account); };
        return Backend().GetAccountInfo({}, {this, read}, Reporting());
    }
    Current = std::move(info);
    // Reads the name from Current, since `info` has been moved from.
    Service<Preferences>().SetString("VDR.LastUsername", Current->displayName);
    onComplete();
}

void PlayFabAuthManager::SetDisplayName(const std::string& displayName,
                                        Callback<const online::DisplayNameResult&> onSuccess, ErrorCallback onError) {
    const auto stored = [this, displayName, onSuccess](const online::DisplayNameResult& result) {
        // Takes the name that was asked for, not the one in the reply.
        if (Current) Current->displayName = displayName;
        onSuccess(result);
    };
    Backend().SetDisplayName(displayName, {this, stored}, Reporting(onError));
}

void PlayFabAuthManager::LinkEmail(const std::string& text, Callback<> onSuccess, ErrorCallback onError) {
    // Unlike the overload below, this hands a failure to the caller alone and does not report it.
    Backend().SetContactEmail(text, onSuccess, onError);
}

void PlayFabAuthManager::LinkEmail(const std::string& email, const std::string& password, const std::string& username,
                                   Callback<> success, Callback<>) {
    // Spaces are removed from the user name, so "Ann Lee" is sent as "AnnLee". `success` waits
    // until the account has been read again, so Current is fresh by then.
    Backend().AddPasswordLogin({email, password, ReplaceAll(username, " ", "")},
                               {this, [this, success] { UpdateAccountInfo(success); }}, Reporting());
}

void PlayFabAuthManager::LoginWithSupabase(const std::string& email, const std::string& password,
                                           TextCallback onSuccess, TextCallback onError) {
    using Reply = online::LoginWithSupabaseCloudReponse;
    const auto found = [onSuccess](const Reply& reply) {
        // A new id counts only together with replaceUser; otherwise the caller gets the empty
        // text.
        onSuccess(reply.data.replaceUser ? reply.data.newCustomId : "");
    };
    RunFunction<Reply>("LoginWithSupabase", online::SignInArgument{email, password}, {this, found}, onError);
}

void PlayFabAuthManager::RegisterWithSupabase(const std::string& email, const std::string& password,
                                              Callback<> onSuccess, TextCallback onError) {
    RunFunction("RegisterWithSupabase", online::SignInArgument{email, password}, IgnoringReply(onSuccess), onError);
}

void PlayFabAuthManager::ForgotPasswordWithSupabase(const std::string& email, Callback<> onSuccess,
                                                    TextCallback onError) {
    RunFunction("ForgotPasswordWithSupabase", online::EmailArgument{email}, IgnoringReply(onSuccess), onError);
}

void PlayFabAuthManager::SendPlayerOnboardingData(const std::string& firstName, const std::string& surname,
                                                  const std::string& email, std::chrono::year_month_day birthDate,
                                                  bool shareWithTolvaring, bool shareMail, Callback<> onSuccess,
                                                  Callback<> onError) {
    const std::string date =
        fmt::format("{:04}-{:02}-{:02}", static_cast<int>(birthDate.year()), static_cast<unsigned>(birthDate.month()),
                    static_cast<unsigned>(birthDate.day()));
    // Filled by position, with the two flags in the reverse order of the parameters. Both are
    // booleans, so a mix-up would still compile.
    SendOnboardingRecord({firstName, surname, email, date, shareMail, shareWithTolvaring}, onSuccess, onError);
}

void PlayFabAuthManager::SendPlayerOnboardingData(const std::string& email, Callback<> onSuccess, Callback<> onError) {
    // Fields not named here keep the defaults of the record.
    SendOnboardingRecord({.email = email, .shareMail = true}, onSuccess, onError);
}

void PlayFabAuthManager::SendOnboardingRecord(const online::OnboardingRecord& record, Callback<> onSuccess,
                                              Callback<> onError) {
    RunFunction("RADO_SendPlayerData", record, IgnoringReply(onSuccess), IgnoringReason<std::string>(onError));
}

void PlayFabAuthManager::UpdateUserDataShareWithTolvaring(Callback<> onsuccess, Callback<> onError) {
    RunLoggedCommand("updateUserDataShareWithTolvaring", {},
                     {"Successfully updated share with tolvaring data!", onsuccess},
                     {"Error while updating share with tolvaring data!", onError});
}

void PlayFabAuthManager::UpdateDateOfBirthByAge(int age) {
    if (!dateOfBirth.empty()) return;
    // Cut to whole seconds, because the count is used as a time_t below.
    const auto born = std::chrono::floor<std::chrono::seconds>(Service<WallClock>().Now()) - age * kRoughYear;
    const std::tm day = fmt::localtime(static_cast<std::time_t>(born.time_since_epoch().count()));
    // tm_mon counts from 0, so November is 10 and needs the added 1. Day and month are not padded,
    // unlike in the onboarding date.
    dateOfBirth = fmt::format("{}/{}/{:%Y}", day.tm_mday, day.tm_mon + 1, day);
}

}  // namespace vandoria

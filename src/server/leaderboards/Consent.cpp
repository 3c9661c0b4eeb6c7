/*
 * Keeps what the caller has consented to and the partner tags he came through, and answers
 * questions about both. The consent is a single record in his player data: RecordOnboarding and
 * AgreeToSharing read it whole, change some fields and write it back through SaveConsent, so the
 * fields they leave alone survive. Tags are rows of their own in team_tags. SharingStatusOf,
 * HasGivenEmail and TeamTagsOf read what these handlers stored.
 */
#include "server/leaderboards/Consent.h"

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr char kConsentKey[] = "userData";
constexpr size_t kLongestText = 200;
constexpr size_t kMostTags = 32;

ConsentUserData ConsentOf(Call& call) {
    return PlayerData(call, call.player, Shelf::ReadOnly).Read<ConsentUserData>(kConsentKey);
}

// Stamps its own copy of the record on each save, so AccountId and DateIssued come from the call,
// whatever the record held before.
void SaveConsent(Call& call, ConsentUserData consent) {
    consent.AccountId = call.player;
    consent.DateIssued = FormatIsoTime(call.now);
    PlayerData(call, call.player, Shelf::ReadOnly).Set(kConsentKey, ToJson(consent));
}

void RecordOnboarding(Call& call, const OnboardingRecord& record) {
    ConsentUserData consent = ConsentOf(call);
    // Whoever declines need not say who he is.
    const bool declinesAll = record.shareWithTolvaring == false && !record.shareMail;
    // An address that is given is checked even when he declines everything. A refusal here leaves
    // the stored record as it was, since the only write comes at the end.
    consent.EmailAddress = declinesAll && record.email.empty() ? "" : RequireEmail(record.email);
    consent.Mail_Matchmail = record.shareMail;
    if (record.shareWithTolvaring) {
        for (const std::string& text : {record.firstName, record.surname, record.birthDate}) {
            if (text.size() > kLongestText) throw TooLarge();
        }
        consent.ShareWithTolvaring = record.shareWithTolvaring;
        consent.FirstName = record.firstName;
        consent.Surname = record.surname;
        consent.BirthDate = record.birthDate;
    }
    SaveConsent(call, consent);
}

void AgreeToSharing(Call& call, const Empty&) {
    ConsentUserData consent = ConsentOf(call);
    consent.ShareWithTolvaring = true;
    SaveConsent(call, consent);
}

void AddTeamTag(Call& call, const TeamTagArgument& argument) {
    RequireLine(argument.teamAttributionTag, kLongestText, "The tag");
    call.db.Run("INSERT OR IGNORE INTO team_tags (player, tag) VALUES (?, ?)", call.player,
                argument.teamAttributionTag);
    // Counted after the insert, so a tag that the insert ignored as a duplicate does not add to
    // the total: a player with 32 tags may send one of them again, but a 33rd is refused.
    if (TeamTagsOf(call).size() > kMostTags) throw Invalid("There are too many tags");
}

}  // namespace

std::vector<std::string> TeamTagsOf(Call& call) {
    std::vector<std::string> tags;
    for (const auto& [tag] : call.db.Rows<std::string>("SELECT tag FROM team_tags WHERE player = ?", call.player)) {
        tags.push_back(tag);
    }
    return tags;
}

TagStatus SharingStatusOf(Call& call) {
    const std::optional<bool> shares = ConsentOf(call).ShareWithTolvaring;
    // An answer that was never stored is not the same as a stored false: the first gives
    // needToAsk, the second haventAccepted.
    if (!shares) return TagStatus::needToAsk;
    return *shares ? TagStatus::accepted : TagStatus::haventAccepted;
}

bool HasGivenEmail(Call& call) {
    return !ConsentOf(call).EmailAddress.empty();
}

void ServeConsent(Api& api) {
    api.functions.Add("RADO_SendPlayerData", RecordOnboarding);
    api.scripts.Add("updateUserDataShareWithTolvaring", AgreeToSharing);
    api.scripts.Add("addTeamAttributionTagFromDeepLink", AddTeamTag);
}

}  // namespace vandoria::server

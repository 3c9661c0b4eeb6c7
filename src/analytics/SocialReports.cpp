/*
 * Attaches one handler to each friend and match invitation event and hands the caller a pair of
 * names with the nickname of the friend concerned. The caller's callback picks the name for its
 * own service, so the list of events is kept in one place for both.
 */
#include "analytics/SocialReports.h"

#include "shell/core/GameEventsManager.h"
#include "social/requests/FriendUIData.h"

namespace vandoria {
namespace {

// The two overloads let `listen` treat events alike, whether they carry a bare name or a whole
// friend record.
const std::string& Nickname(const std::string& name) {
    return name;
}

const std::string& Nickname(const FriendUIData& friendData) {
    return friendData.DisplayName;
}

}  // namespace

void ListenToSocialEvents(GameEventsManager& bus, Owner& owner,
                          std::function<void(const SocialReport&, const online::AnalyticsParameters&)> report) {
    using Bus = GameEventsManager;
    const auto listen = [&](auto& event, SocialReport names) {
        // Takes whatever arguments the event has: each becomes one `FriendNickname` entry, and an
        // event without arguments yields an empty list. The capture copies `report` and `names`,
        // which is necessary because both are gone once the outer calls return.
        event.Add(&owner, [=](const auto&... who) { report(names, {{"FriendNickname", Nickname(who)}...}); });
    };
    listen(bus.OnAddressBookSendFriendRequestButtonTap, {Bus::ADDRESSBOOK_SEND_INVITE, "SendAddressBookFriendInvite"});
    listen(bus.OnSendFriendRequestButtonTap, {Bus::FRIEND_REQUEST_SEND_INVITE, "SentFriendRequest"});
    listen(bus.OnAcceptFriendRequestButtonTap, {Bus::FRIEND_REQUEST_ACCEPT_INVITE, "AcceptFriendRequest"});
    listen(bus.OnRejectFriendRequestButtonTap, {Bus::FRIEND_REQUEST_REJECT_INVITE, "RejectFriendRequest"});
    listen(bus.OnAcceptedFriendInvitationButtonTap, {Bus::FRIEND_INVITATION_ACCEPTED, "AcceptedFriendInvitation"});
    listen(bus.OnRejectedFriendInvitationButtonTap, {Bus::FRIEND_INVITATION_REJECTED, "RejectedFriendInvitation"});
    listen(bus.OnSendMatchRequestButtonTap, {Bus::MATCH_REQUEST_SEND_INVITE, "FriendMatchRequestSend"});
    listen(bus.OnAcceptMatchRequestButtonTap, {Bus::MATCH_REQUEST_ACCEPT_INVITE, "FriendMatchRequestAccept"});
    listen(bus.OnRejectMatchRequestButtonTap, {Bus::MATCH_REQUEST_REJECT_INVITE, "FriendMatchRequestReject"});
    listen(bus.OnAcceptedMatchInvitationButtonTap, {Bus::MATCH_INVITATION_ACCEPTED, "FriendMatchInvitationAccepted"});
    listen(bus.OnRejectedMatchInvitationButtonTap, {Bus::MATCH_INVITATION_REJECTED, "FriendMatchInvitationRejected"});
}

}  // namespace vandoria

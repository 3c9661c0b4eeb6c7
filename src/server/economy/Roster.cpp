/*
 * Keeps which card the caller plays in each role and builds the inventory reply sent at login. A
 * roster row names an item, not an instance, and is resolved against the inventory at each read.
 * Reading can also write: RosterOf grants the starter team, and CardInRole a starter card that is
 * lacking.
 */
#include "server/economy/Roster.h"

#include <set>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/api/Api.h"
#include "server/leaderboards/Consent.h"

namespace vandoria::server {

using namespace online;

namespace {

/// A role never filled, or filled with a card that has left the catalogue, falls to the starter team's member.
Stack CardInRole(Call& call, int role) {
    const Inventory inventory(call);
    const auto chosen =
        call.db.Value<std::string>("SELECT item FROM rosters WHERE player = ? AND role = ?", call.player, role);
    if (const auto card = chosen ? inventory.FindByItem(*chosen) : std::nullopt) return *card;

    // The starter team's bundle is indexed by role, so it must list a member for each role, in
    // role order.
    const std::string& starter = call.data.FindItem(call.data.starterKit.team)->bundle.items[role];
    if (!inventory.FindByItem(starter)) inventory.Grant(starter);
    return inventory.FindByItem(starter).value();
}

void CheckInventory(Call& call, const Empty&, CheckInventoryAndReturnCloudResponse& reply) {
    LoginInventoryResponse& data = reply.data;
    // The roster is read before the inventory because it may grant the starter team, which the
    // inventory in this same reply should show.
    for (const Stack& card : RosterOf(call)) data.teamRoster.push_back(card.ToInstance());
    data.inventory = Inventory(call).Instances();
    data.accountInfo = AccountInfoOf(call, call.player);
    data.catalog = call.data.catalog;
    data.tags = TeamTagsOf(call);
    data.tagStatus = data.tags.empty() ? TagStatus::noRelatedTag : SharingStatusOf(call);
}

void UpdateTeam(Call& call, const TeamMembersArgument& argument) {
    const std::vector<std::string>& members = argument.TeamMembers;
    // The set catches repeats: four ids with one given twice leave three in it.
    if (members.size() != kTeamSize || std::set(members.begin(), members.end()).size() != kTeamSize) {
        throw Invalid("A team is four different cards");
    }
    for (int role = 0; role < kTeamSize; ++role) {
        // Members arrive as instance ids. Looking each one up proves that the caller owns it and
        // yields the item id that the roster stores.
        const CatalogItem& card = *Inventory(call).RequireInstance(members[role]).item;
        if (card.ItemClass != kCardClass && card.ItemClass != kCollectibleClass) throw Invalid("Only cards can play");
        call.db.Run("REPLACE INTO rosters (player, role, item) VALUES (?, ?, ?)", call.player, role, card.ItemId);
    }
}

}  // namespace

std::vector<Stack> RosterOf(Call& call) {
    const Inventory inventory(call);
    // The team's own stack marks that the starter team was given. Granting it unpacks its bundle,
    // which brings the member cards.
    if (!inventory.FindByItem(call.data.starterKit.team)) inventory.Grant(call.data.starterKit.team);

    std::vector<Stack> roster;
    for (int role = 0; role < kTeamSize; ++role) roster.push_back(CardInRole(call, role));
    return roster;
}

void ServeRoster(Api& api) {
    api.scripts.Add("checkInventoryAndReturn", CheckInventory);
    api.scripts.Add("updateTeam", UpdateTeam);
}

}  // namespace vandoria::server

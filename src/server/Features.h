/*
 * Names one registration function per feature of the server and, in `ServeEverything`, calls them
 * all on the same `Api`, in the order of their declarations.
 */
#pragma once

namespace vandoria::server {

// Declared only, since nothing here needs more than a reference to it.
class Api;

// Each feature adds its operations, scripts, functions and paths, in the source file of its name.
void ServeLogins(Api& api);
void ServeEmailAccounts(Api& api);
void ServeProfiles(Api& api);
void ServeUserData(Api& api);
void ServeStore(Api& api);
void ServeRoster(Api& api);
void ServeCardUpgrades(Api& api);
void ServeLootBoxes(Api& api);
void ServeLeaderboards(Api& api);
void ServeEvents(Api& api);
void ServeConsent(Api& api);
void ServeFriends(Api& api);
void ServeMatchInvitations(Api& api);
void ServeLinks(Api& api);
void ServeNotices(Api& api);
void ServeContacts(Api& api);
void ServeBattleLog(Api& api);
void ServeRelayTokens(Api& api);
void ServeContent(Api& api);
void ServePictures(Api& api);

// Declaring a feature above does not switch it on: it also needs its call here, or its operations
// and paths are missing from an `Api` that is set up through this function.
inline void ServeEverything(Api& api) {
    ServeLogins(api);
    ServeEmailAccounts(api);
    ServeProfiles(api);
    ServeUserData(api);
    ServeStore(api);
    ServeRoster(api);
    ServeCardUpgrades(api);
    ServeLootBoxes(api);
    ServeLeaderboards(api);
    ServeEvents(api);
    ServeConsent(api);
    ServeFriends(api);
    ServeMatchInvitations(api);
    ServeLinks(api);
    ServeNotices(api);
    ServeContacts(api);
    ServeBattleLog(api);
    ServeRelayTokens(api);
    ServeContent(api);
    ServePictures(api);
}

}  // namespace vandoria::server

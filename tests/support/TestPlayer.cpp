/*
 * Turns the callback-driven backend client into calls that block. Requests go out through the
 * player's own HttpClient, and Settle pumps it until their callbacks have run; the helpers read
 * the answers after that. Most build on Do, so a failed operation throws.
 */
#include "support/TestPlayer.h"

namespace vandoria {

using namespace online;

TestPlayer::TestPlayer(const std::string& origin, const std::string& device, const std::string& trustedCertificates)
    : http(trustedCertificates), backend(http, origin) {
    if (!device.empty()) login = Do(&Backend::Login, LoginRequest{.id = device});
}

HttpResponse TestPlayer::Fetch(HttpRequest request) {
    HttpResponse answer;
    // The callback writes to a local, so Settle must finish before this returns.
    http.Send(std::move(request), {Lifetime::Forever(), [&](const HttpResponse& response) { answer = response; }});
    Settle();
    return answer;
}

void TestPlayer::Settle() {
    // Waits up to a second for traffic, then lets Poll handle it, and repeats while a request is
    // in flight.
    while (http.InFlight() > 0) {
        http.Wait(std::chrono::seconds(1));
        http.Poll();
    }
}

LoginInventoryResponse TestPlayer::CheckInventory() {
    return Script<CheckInventoryAndReturnCloudResponse>("checkInventoryAndReturn").data;
}

std::optional<ItemInstance> TestPlayer::Owned(const std::string& itemId) {
    for (const ItemInstance& item : Do(&Backend::GetInventory).items) {
        if (item.ItemId == itemId) return item;
    }
    return std::nullopt;
}

int TestPlayer::Balance(const std::string& currency) {
    // Throws when the inventory lists no balance for the currency.
    return Do(&Backend::GetInventory).balances.at(currency);
}

KeyValues TestPlayer::UserData() {
    return Do(&Backend::GetUserData, Id(), std::vector<std::string>()).data;
}

void TestPlayer::Befriend(TestPlayer& other) {
    // The request must come first: the other player accepts it by this player's id.
    Script("sendFriendRequest", FriendArgument{other.Id()});
    other.Script("acceptFriendRequest", FriendArgument{Id()});
}

online::RelaySettings TestPlayer::RelayAccess() {
    const online::RelayToken relay = Do(&Backend::GetRelayToken);
    return {.relay = {relay.host, relay.port}, .token = relay.token, .userId = Id()};
}

}  // namespace vandoria

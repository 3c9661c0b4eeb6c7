/*
 * Makes short links and resolves them, for the game and for a browser. A link is stored as the
 * JSON of the request that made it, under a random code, and `ResolveLink` reads that JSON back as
 * a `Link`. Team links come from the loaded data instead and are not in the table.
 */
#include "platform/online/wire/Links.h"

#include <fmt/core.h>

#include "server/Features.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

// `NewSecret` writes two digits for each byte, so a code has 12.
constexpr size_t kCodeBytes = 6;
constexpr size_t kLargestLink = 2048;
constexpr int kMostLinks = 100;
constexpr char kReferrerKey[] = "PlayFabID";

/// A player's link may name him as the referrer and carry nothing else: team tags are the data folder's to give.
ShortLink CreateLink(Call& call, const CreateLinkRequest& request) {
    // The whole map is compared, so a missing key, an additional one or another player's id is
    // refused.
    if (request.object.customData != KeyValues{{kReferrerKey, call.player}}) {
        throw Forbidden("A link can only refer to its maker");
    }
    const std::string record = ToJson(request);
    if (record.size() > kLargestLink) throw TooLarge();

    // The same request gets its old code back, even from a player who has reached the limit. The
    // text must match exactly, so any difference in the record makes a new link.
    auto code =
        call.db.Value<std::string>("SELECT code FROM links WHERE player = ? AND record = ?", call.player, record);
    if (!code) {
        if (call.db.Value<int>("SELECT count(*) FROM links WHERE player = ?", call.player) >= kMostLinks) {
            throw Forbidden("You have made too many links");
        }
        code = call.vault.NewSecret(kCodeBytes);
        call.db.Run("INSERT INTO links (code, player, record) VALUES (?, ?, ?)", *code, call.player, record);
    }
    return {call.Absolute(kLinksPath + *code)};
}

Link ResolveLink(Call& call, const ResolveLinkRequest& request) {
    // Asked first, so a team link wins over a stored one with the same code.
    if (call.data.teamLinks.contains(request.code)) return call.data.teamLinks.at(request.code);
    const auto record = call.db.Value<std::string>("SELECT record FROM links WHERE code = ?", request.code);
    if (!record) throw NotFound("There is no such link");
    return FromJson<Link>(*record);
}

/// For whoever opens a link in a browser.
Response LinkPage(Call& call, const Request& request) {
    // What follows the prefix in the path is the code. An unknown one ends in the `NotFound` of
    // `ResolveLink`.
    const Link link = ResolveLink(call, {request.path.substr(std::string_view(kLinksPath).size())});
    return {fmt::format("{}\n\nTo follow this link, start the game with it:\n\n    vandoria --server {} --link {}\n",
                        link.object.title, call.origin, call.Absolute(request.path)),
            "text/plain; charset=utf-8"};
}

}  // namespace

void ServeLinks(Api& api) {
    api.Serve(CreateLink);
    api.Serve(ResolveLink);
    api.ServePublic("GET", kLinksPath, LinkPage);
}

}  // namespace vandoria::server

/*
 * Gives out absolute addresses for content keys and serves the files behind them from the content
 * folder. Both ways go through `RequireKey`, so no address is given for a key that breaks its
 * rules. Whether the file exists is found out only by the download.
 */
#include "server/content/Content.h"

#include "platform/base/Strings.h"
#include "server/Features.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr std::string_view kContentPath = "/content/";
constexpr size_t kLongestKey = 256;

void RequireKey(const std::string& key) {
    RequireLine(key, kLongestKey, "A content key");
    for (const std::string& name : Split(key, '/')) {
        // "../x" fails on its first name, and "cards/.hidden" fails by the same rule on its
        // second.
        if (name.empty() || name.starts_with('.') || Contains(name, "\\"))
            throw Invalid("The content key is malformed");
    }
}

std::string ContentTypeOf(const std::string& key) {
    if (key.ends_with(".png")) return "image/png";
    return key.ends_with(".jpg") ? "image/jpeg" : "application/octet-stream";
}

ContentAddress GetContentAddress(Call& call, const ContentAddressRequest& request) {
    return {call.Absolute(ContentPath(request.key))};
}

Response Download(const World& world, const Request& request) {
    const std::string key = request.path.substr(kContentPath.size());
    RequireKey(key);
    std::optional<std::string> bytes = ReadFile(world.data.contentFolder + "/" + key);
    if (!bytes) throw NotFound("There is no such content");
    return {std::move(*bytes), ContentTypeOf(key)};
}

}  // namespace

std::string ContentPath(const std::string& key) {
    RequireKey(key);
    // Encoding the key also encodes its slashes. They are put back so that "cards/a.png" stays two
    // steps of a path.
    return std::string(kContentPath) + ReplaceAll(PercentEncode(key), "%2F", "/");
}

void ServeContent(Api& api) {
    api.Serve(GetContentAddress);
    api.ServeFiles(std::string(kContentPath), Download);
}

}  // namespace vandoria::server

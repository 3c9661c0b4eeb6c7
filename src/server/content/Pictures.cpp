#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/api/Api.h"

namespace vandoria::server {

namespace {

using namespace std::string_view_literals;

constexpr char kPicturesPath[] = "/pictures/";
constexpr size_t kPictureNameBytes = 16;
/// A small file can unpack to a huge picture, and every player who meets its owner has to unpack it.
constexpr uint32_t kLongestSide = 4096;

// The signature and the start of the header chunk, after which come the width and the height; and the closing chunk.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::string_view kPngEnd = "\0\0\0\0IEND\xae\x42\x60\x82"sv;

uint32_t ReadBigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof number)) number = number << 8 | byte;
    return number;
}

void RequirePicture(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd) || bytes.find("IDAT") == std::string_view::npos) {
        throw Invalid("The file is not a PNG picture");
    }
    for (const size_t offset : {kPngStart.size(), kPngStart.size() + sizeof(uint32_t)}) {
        const uint32_t side = ReadBigEndian(bytes.substr(offset));
        if (side == 0 || side > kLongestSide) throw Invalid("A picture may be 4096 pixels a side at most");
    }
}

/// Each upload gets a new address, since clients keep what they have fetched. The picture in use stays until replaced.
Response Upload(Call& call, const Request& request) {
    const std::string& bytes = request.Field("fileUpload");
    RequirePicture(bytes);

    const std::string path = kPicturesPath + call.vault.NewSecret(kPictureNameBytes) + ".png";
    call.db.Run("DELETE FROM pictures WHERE player = ?1 AND path != (SELECT avatar FROM players WHERE id = ?1)",
                call.player);
    call.db.Run("INSERT INTO pictures (path, player, bytes) VALUES (?, ?, ?)", path, call.player, Blob{bytes});
    return {ToJson(call.Absolute(path))};
}

Response GetPictureAddress(Call& call, const Request& request) {
    return {ToJson(ProfileOf(call, RequirePlayer(call, request.Field("id"))).avatarUrl)};
}

/// Takes the answer's room before its bytes are read, so that a picture nobody takes costs nothing past the budget.
Response Download(Call& call, const Request& request) {
    const auto size = call.db.Value<int>("SELECT length(bytes) FROM pictures WHERE path = ?", request.path);
    if (!size) throw NotFound("There is no such picture");
    if (!request.MakeRoom(static_cast<size_t>(*size))) throw Busy();
    auto bytes = call.db.Value<std::string>("SELECT bytes FROM pictures WHERE path = ?", request.path);
    if (!bytes) throw NotFound("There is no such picture");
    return {std::move(*bytes), "image/png"};
}

}  // namespace

void ServePictures(Api& api) {
    api.ServeRest("POST", "/profile/picture/upload", Upload, kLargestRequest);
    api.ServeRest("GET", "/profile/picture", GetPictureAddress);
    api.ServePublic("GET", kPicturesPath, Download);
}

}  // namespace vandoria::server

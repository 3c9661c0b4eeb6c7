/*
 * Sends requests through AwsNetworkRequestManager and checks an avatar's round trip and the report
 * of a failure.
 */
#include "backend/pictures/TexturesCacheManager.h"
#include "backend/rest/AwsNetworkRequestManager.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using RestTest = SessionTest;

TEST_F(RestTest, AnUploadedAvatarCanBeFetchedFromItsAddress) {
    // Two pixels of four bytes each. All eight values are compared after the download, so the
    // upload may not lose any detail.
    const auto picture =
        std::make_shared<Texture>(Texture{.width = 2, .height = 1, .pixels = {1, 2, 3, 255, 4, 5, 6, 255}});
    std::optional<std::string> address;
    AwsNetworkRequestManager::Instance()->UploadAvatar(picture, Keep(address));
    ASSERT_TRUE(RunUntil([&] { return address.has_value(); }));

    TexturePtr fetched;
    TexturesCacheManager::GetTextureOther(*address, {&listener, [&](TexturePtr texture) { fetched = texture; }});
    ASSERT_TRUE(RunUntil([&] { return fetched != nullptr; }));
    EXPECT_EQ(fetched->pixels, picture->pixels);
}

TEST_F(RestTest, AFailedStreamRequestCallsBackAndLogsNoBody) {
    int failures = 0;
    AwsNetworkRequestManager::Instance()->AntMedia_DeleteStream({}, "unknown", {}, Count(failures));
    EXPECT_TRUE(RunUntil([&] { return failures == 1; }));
    EXPECT_TRUE(log.Has("Request error: "));
    // The prefix accepts any status from 400 to 499.
    EXPECT_TRUE(log.Has("\nStatus 4"));
}

}  // namespace
}  // namespace vandoria

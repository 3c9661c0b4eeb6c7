/*
 * Checks both ways in which a link gets back to the game on a desktop. A RedirectListener serves
 * loopback addresses to a real HTTP client and keeps the full address of each accepted request
 * until it is collected. RegisterLinkHandler writes a desktop entry and makes it the default for
 * the game's scheme, which the tests verify by reading the files back.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/services/LinkHandler.h"
#include "platform/device/services/RedirectListener.h"
#include "support/FreePort.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vandoria::device {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

TEST(RedirectListenerTest, AnswersTheBrowserAtItsLoopbackAddressesAndKeepsWhereItWasSent) {
    const int port = FreePort();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    // None of these is a plain http loopback address with a port above zero written out, so no
    // port is opened.
    const RedirectListener unheard{{"vandoria://twitch/return", "https://example.org/youtube/return",
                                    "http://127.0.0.1:0/zero", "http://localhost/", ""}};
    EXPECT_EQ(unheard.Listening(), 0u);

    RedirectListener listener{
        {origin + "/twitch/return", "http://localhost:" + std::to_string(port) + "/youtube/return"}};
    // Both addresses share one port, and ports are what is counted.
    ASSERT_EQ(listener.Listening(), 1u);
    httplib::Client browser("127.0.0.1", port);

    const auto code = browser.Get("/twitch/return?code=c%2B1&state=s");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->status, 200);
    EXPECT_TRUE(Contains(code->body, "return to Vandoria"));
    EXPECT_EQ(code->get_header_value("Cache-Control"), "no-store");

    // A token in the fragment comes back once the page has asked again with it as the query.
    const auto page = browser.Get("/youtube/return");
    ASSERT_TRUE(page);
    EXPECT_TRUE(Contains(page->body, "location.hash"));
    // The link keeps its query as it was sent, with %2B still encoded. The visit without a query
    // got the page but left no link.
    EXPECT_EQ(listener.Collect(), Texts{origin + "/twitch/return?code=c%2B1&state=s"});
    ASSERT_TRUE(browser.Get("/youtube/return?access_token=ya29&token_type=Bearer"));
    // The link bears the host name it was registered with, although the client connected to
    // 127.0.0.1.
    EXPECT_EQ(listener.Collect(), Texts{"http://localhost:" + std::to_string(port) +
                                        "/youtube/return?access_token=ya29&token_type=Bearer"});

    // Paths must match exactly: a longer one is refused even with a code in its query. So is a
    // POST to the right path, and none of them leaves a link.
    for (const char* elsewhere : {"/", "/twitch", "/twitch/return/more?code=1", "/favicon.ico"}) {
        const auto answer = browser.Get(elsewhere);
        ASSERT_TRUE(answer) << elsewhere;
        EXPECT_EQ(answer->status, 404) << elsewhere;
    }
    EXPECT_EQ(browser.Post("/twitch/return?code=1", "", "text/plain")->status, 404);
    EXPECT_EQ(listener.Collect(), Texts{});
}

TEST(RedirectListenerTest, APortThatIsTakenIsPassedOver) {
    const LogCapture log;
    const int port = FreePort();
    const RedirectListener first{{"http://127.0.0.1:" + std::to_string(port) + "/a/return"}};
    const RedirectListener second{{"http://127.0.0.1:" + std::to_string(port) + "/b/return"}};
    // Both objects live at once, so one of them finds the port taken. It must carry on with
    // nothing to listen to and log the port rather than throw.
    EXPECT_EQ(first.Listening() + second.Listening(), 1u);
    EXPECT_TRUE(log.Has("No link can come back at port " + std::to_string(port)));
}

TEST(LinkHandlerTest, TheGameBecomesTheDefaultForItsSchemeAndEveryOtherDefaultStays) {
    const TemporaryFolder home;
    const DesktopFolders folders{home / "share/applications", home / "config/mimeapps.list"};
    fs::create_directories(home / "config");
    WriteFileAtomically(folders.defaults,
                        "[Added Associations]\ntext/plain=editor.desktop\n"
                        "[Default Applications]\nx-scheme-handler/vandoria=other.desktop\n"
                        "x-scheme-handler/https=browser.desktop\n");

    RegisterLinkHandler(folders, "/opt/game/bin/vandoria", "/home/ada/my \"games\" $HOME\\100%");
    // Registering again, as at every start of the game, must not add a second line or disturb the
    // other entries.
    RegisterLinkHandler(folders, "/opt/game/bin/vandoria", "/home/ada/my \"games\" $HOME\\100%");
    EXPECT_EQ(ReadFile(folders.defaults),
              "[Added Associations]\ntext/plain=editor.desktop\n"
              "[Default Applications]\nx-scheme-handler/vandoria=vandoria.desktop\n"
              "x-scheme-handler/https=browser.desktop\n");
    // A missing file becomes empty text and fails the checks below. In the profile path, $ turns
    // into \$ as an argument and \\$ in the file, one backslash grows to four, and % is doubled
    // because a single one introduces a field such as %u.
    const std::string entry = ReadFile(folders.applications + "/vandoria.desktop").value_or("");
    EXPECT_TRUE(Contains(entry, "\nMimeType=x-scheme-handler/vandoria;\n"));
    // Quoted only where it must be, as an argument and then as a value of the file, which reads "\\" as a backslash.
    EXPECT_TRUE(Contains(entry, R"(Exec=/opt/game/bin/vandoria --profile "/home/ada/my \\"games\\" \\$HOME\\\\100%%")"
                                " --link %u\n"))
        << entry;

    const TemporaryFolder fresh;
    // Neither folder exists yet, so the call has to create them and begin the list with its
    // section heading.
    RegisterLinkHandler({fresh / "applications", fresh / "config/mimeapps.list"}, "/g", "/p");
    EXPECT_EQ(ReadFile(fresh / "config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/vandoria=vandoria.desktop\n");
}

}  // namespace
}  // namespace vandoria::device

/*
 * Checks the parsers for times, numbers, text encodings and settings, mostly through tables that
 * pair an input with its result or with a refusal.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"
#include "support/TemporaryFolder.h"

namespace vandoria {
namespace {

TEST(ParsingTest, Times) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2026-12-26T13:14:46.2509999Z", "2026-12-26T13:14:46.250Z"},
        {"2026-01-01 00:30:00+01:00", "2025-12-31T23:30:00.000Z"},
        {"2023-02-29", "refused"},
        {"2026-12-26T24:00:00", "refused"},
        {"2026-12-26T13:14:46 tomorrow", "refused"},
    };
    // Fractions are cut, not rounded: .2509999 gives .250. An offset is taken off to reach UTC, so
    // 00:30 at +01:00 falls in the year before.
    for (const auto& [text, expected] : cases) {
        const auto time = ParseIsoTime(text);
        EXPECT_EQ(time ? FormatIsoTime(*time) : "refused", expected) << text;
    }
}

TEST(ParsingTest, NumbersAndUnicode) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    // Counts 1 for "a", 1 for "é" and 2 for the emoji, which needs a surrogate pair.
    EXPECT_EQ(Utf16Length("aé😀"), 4);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é\xFF😀")), "é\uFFFD😀");
    EXPECT_EQ(PercentEncode("a b&é~"), "a%20b%26%C3%A9~");
}

TEST(ParsingTest, TheCommandLineHoldsOverTheSettingsFile) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "settings.ini", "server = file\nvolume = 3\n");
    std::string server = "default";
    int volume = 10;
    Settings settings("test");
    settings.Add("server", server, "");
    settings.Add("volume", volume, "");

    const char* const arguments[] = {"test", "--server", "line"};
    // An empty result means that the program may go on; a value would be its exit code. The file
    // still supplies volume, which the line leaves out.
    EXPECT_FALSE(settings.Parse(3, arguments, [&] { return folder / "settings.ini"; }));
    EXPECT_EQ(server, "line");
    EXPECT_EQ(volume, 3);
}

TEST(ParsingTest, SettingsReadNumbersInDecimalOnTheLineAndInTheFile) {
    const struct {
        const char* text;
        std::optional<int> read;
    } cases[] = {{"010", 10}, {"-007", -7}, {"0", 0}, {"0x10", {}}, {"1e3", {}}, {"2147483648", {}}, {"ten", {}}};
    const TemporaryFolder folder;
    for (const auto& [text, read] : cases) {
        for (const bool inFile : {false, true}) {
            // The empty file clears what the round before wrote, so that only the command line is
            // tested.
            WriteFileAtomically(folder / "settings.ini", inFile ? fmt::format("volume = {}\n", text) : "");
            int volume = 5;
            Settings settings("test");
            settings.Add("volume", volume, "");
            const std::vector<const char*> arguments =
                inFile ? std::vector{"test"} : std::vector{"test", "--volume", text};
            const std::optional<int> exitCode = settings.Parse(static_cast<int>(arguments.size()), arguments.data(),
                                                               [&] { return folder / "settings.ini"; });
            // A refusal shows as an exit code and is compared as no value. "010" must give 10, not
            // the 8 of an octal reading.
            EXPECT_EQ(exitCode ? std::nullopt : std::optional(volume), read) << text << (inFile ? " in the file" : "");
            // Has force only for refused texts, whose exit code must be 1; accepted ones fall back
            // to 1.
            EXPECT_EQ(exitCode.value_or(1), 1) << text;
        }
    }
}

}  // namespace
}  // namespace vandoria

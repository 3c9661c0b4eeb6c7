/*
 * Saves preferences to a JSON file and opens that file with a second instance, once intact and
 * once cut short.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/engine/services/Preferences.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vandoria {
namespace {

TEST(PreferencesTest, ValuesKeepTheirTypeAcrossRuns) {
    const TemporaryFolder folder;
    Preferences first(folder / "preferences.json");
    first.SetInt("TeamID", 2);
    first.SetFloat("soundOn", 1);
    first.SetString("name", "Zoë");
    first.Save();

    const Preferences second(folder / "preferences.json");
    EXPECT_EQ(second.GetInt("TeamID"), 2);
    EXPECT_EQ(second.GetFloat("soundOn"), 1);
    // The value was stored as a float, so asking for an integer of that name yields the given
    // default and no conversion.
    EXPECT_EQ(second.GetInt("soundOn", -1), -1);
    EXPECT_EQ(second.GetString("name"), "Zoë");
}

TEST(PreferencesTest, ADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    const LogCapture log;
    // The closing braces are missing, so not even the complete TeamID entry is taken over. The
    // file is moved aside and the preferences start empty.
    WriteFileAtomically(folder / "preferences.json", R"({"integers":{"TeamID":2)");
    EXPECT_FALSE(Preferences(folder / "preferences.json").HasKey("TeamID"));
    EXPECT_TRUE(log.Has("damaged"));
    EXPECT_TRUE(ReadFile(folder / "preferences.json.damaged"));
}

}  // namespace
}  // namespace vandoria

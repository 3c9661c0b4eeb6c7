/*
 * Checks that addresses are filtered before they are opened, and that the device id and the
 * credentials survive a restart or a damaged file. The storage tests work on real files in a
 * temporary profile folder: one instance writes, and a fresh one on the same folder reads, so what
 * the second one knows has come from the disk. Damage is done to the files between two instances,
 * which then have to log it or move the bad file aside under a ".damaged" name.
 */
#include <filesystem>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/CredentialStore.h"
#include "platform/device/services/DeviceInfo.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vandoria::device {
namespace {

namespace fs = std::filesystem;

// Compares the whole mode, so 0600 passes while 0640, 0700 and even 0400 fail.
bool IsOwnerOnly(const std::string& path) {
    return fs::status(path).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

// Loads through a new DeviceInfo on each call, so two equal results prove that the id was stored
// in the folder and not remembered in memory.
std::string IdOf(const TemporaryFolder& profile) {
    DeviceInfo info;
    info.LoadUniqueId(profile.Path());
    return info.uniqueId;
}

TEST(AddressOpenerTest, OpensOnlyTheWebMailAndTheStore) {
    const LogCapture log;
    RecordingAddressOpener opener;
    for (const char* address : {"", "--help", "-https://a.test", "/bin/sh", "file:///etc/passwd", "javascript:alert(1)",
                                "httpx://a.test", "https://a.test/\nb"}) {
        EXPECT_FALSE(opener.Open(address)) << address;
    }
    // The explicit length keeps the NUL: 14 characters of address, the NUL and the b make 16.
    // Without it the string would end at the NUL and be an acceptable address.
    EXPECT_FALSE(opener.Open(std::string("https://a.test\0b", 16)));

    // Outer blanks are cut, the inner one becomes %20, and the scheme is accepted in capitals and
    // left so. The comparison below covers the whole list, so it also shows that none of the
    // refused addresses was recorded.
    opener.Open(" HTTPS://a.test/?scope=a b ");
    opener.Open("mailto:help@a.test");
    opener.OpenStorePage("a.b&c");
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"HTTPS://a.test/?scope=a%20b", "mailto:help@a.test",
                                                       "market://details?id=a.b%26c"}));
}

TEST(AddressOpenerTest, PassesTheAddressUntouchedAndReapsTheOpener) {
    const TemporaryFolder folder;
    const std::string program = folder / "opener";
    const LogCapture log;
    // The program does not exist yet, which makes this the failing start.
    EXPECT_FALSE(DesktopAddressOpener(program).Open("https://a.test"));
    EXPECT_TRUE(log.Has("Cannot open"));

    // The script notes its process id and its arguments in a temporary file and then renames it.
    // The loop that waits for ".out" therefore never reads a half-written file.
    WriteFileAtomically(program, "#!/bin/sh\nprintf '%s %s' $$ \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    fs::permissions(program, fs::perms::owner_all);
    // A shell would expand or split at these characters. There is no blank among them, because the
    // output is split at blanks and the address must stay whole in the second part.
    const std::string address = "https://a.test/$(id);`id`&'\"*";
    ASSERT_TRUE(DesktopAddressOpener(program).Open(address));
    while (!fs::exists(program + ".out")) std::this_thread::yield();
    const std::vector<std::string> seen = Split(*ReadFile(program + ".out"), ' ');
    EXPECT_EQ(seen.at(1), address);
    // A child that nobody reaps would answer for ever.
    while (kill(*ParseInt(seen[0]), 0) == 0) std::this_thread::yield();
}

TEST(DeviceInfoTest, EachProfileKeepsItsOwnId) {
    const TemporaryFolder profile, other;
    const std::string id = IdOf(profile);
    EXPECT_EQ(IdOf(profile), id);
    EXPECT_NE(IdOf(other), id);
    EXPECT_TRUE(IsOwnerOnly(profile / "device-id"));

    const LogCapture log;
    // An id that lacks its first character is refused: the file is set aside with its content
    // intact, and a new id of full length takes its place.
    WriteFileAtomically(profile / "device-id", id.substr(1));
    EXPECT_EQ(IdOf(profile).size(), id.size());
    EXPECT_EQ(ReadFile(profile / "device-id.damaged"), id.substr(1));
}

TEST(DeviceInfoTest, NamesTheLanguageOfALocale) {
    // The encoding after the dot and the modifier after the @ do not count. Locales that name no
    // language fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"it_IT.UTF-8", "Italian"}, {"de@euro", "German"}, {"nl", "Dutch"},
        {"C.UTF-8", "English"},     {"POSIX", "English"},  {"", "English"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(CredentialStoreTest, KeepsSecretsSealedAcrossStarts) {
    const TemporaryFolder profile;
    CredentialStore store(profile.Path());
    store.Set("PASSWORD", "correct horse é");
    store.Set("other", "gone");
    store.Remove("other");

    const CredentialStore reopened(profile.Path());
    EXPECT_EQ(reopened.Get("PASSWORD"), "correct horse é");
    EXPECT_EQ(reopened.Get("other"), std::nullopt);
    // Goes through all files of the profile, so the key is held to the same permissions as the
    // sealed data.
    for (const fs::path& file : fs::directory_iterator(profile.Path())) {
        EXPECT_TRUE(IsOwnerOnly(file)) << file;
        EXPECT_FALSE(Contains(*ReadFile(file), "horse")) << file;
    }
}

TEST(CredentialStoreTest, SetsAsideWhatItCannotUnseal) {
    // A flipped bit in the last byte, a file cut to five bytes and an emptied key must all end the
    // same way: no value, and a log entry about the credentials.
    const std::pair<const char*, void (*)(std::string&)> faults[] = {
        {"credentials", [](std::string& bytes) { bytes.back() ^= 1; }},
        {"credentials", [](std::string& bytes) { bytes.resize(5); }},
        {"credentials.key", [](std::string& bytes) { bytes.clear(); }}};
    const TemporaryFolder profile;
    for (const auto& [file, damage] : faults) {
        CredentialStore(profile.Path()).Set("id", "secret");
        std::string bytes = *ReadFile(profile / file);
        damage(bytes);
        WriteFileAtomically(profile / file, bytes);

        const LogCapture log;
        EXPECT_EQ(CredentialStore(profile.Path()).Get("id"), std::nullopt);
        EXPECT_TRUE(log.Has("credentials is damaged"));
    }
    // The rounds share one profile, so the third damaged file needs a numbered name of its own
    // instead of replacing an earlier one.
    EXPECT_TRUE(fs::exists(profile / "credentials.damaged-3"));
}

TEST(CredentialStoreTest, AFailureOfTheDiskIsReportedAndLosesNothing) {
    const TemporaryFolder profile;
    CredentialStore store(profile.Path());
    store.Set("id", "old");
    // A directory under the file's name makes both replacing and reading it fail, even for a user
    // whom permission bits would not stop.
    fs::remove(profile / "credentials");
    fs::create_directory(profile / "credentials");

    EXPECT_THROW(store.Set("id", "new"), std::system_error);
    EXPECT_EQ(store.Get("id"), "old");
    // A file that cannot be read is not treated as damaged: the constructor throws instead of
    // starting empty.
    EXPECT_THROW(CredentialStore{profile.Path()}, std::system_error);
}

}  // namespace
}  // namespace vandoria::device

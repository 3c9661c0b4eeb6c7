#include <filesystem>

#include "platform/base/Strings.h"
#include "server/ServerTest.h"
#include "server/data/GameData.h"
#include "support/ServerProcess.h"

namespace vandoria::server {
namespace {

namespace fs = std::filesystem;

auto FailsNaming(const std::string& culprit, const std::string& fault = "") {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(culprit), HasSubstr(fault)));
}

TEST(Hosting, AcknowledgedWritesSurviveAKill) {
    EXPECT_EQ(CountLostWrites(3, 50), 0);
    // Enough writes that the log is copied into the file, and synced, more than once on the way.
    EXPECT_EQ(CountLostWrites(2, 2500), 0);
}

TEST(Hosting, ItSpeaksHttpsWithACertificateThatClientsCheck) {
    TestServices services;
    services.options.certificate = services.folder / "certificate.pem";
    services.options.privateKey = services.folder / "key.pem";
    EXPECT_THAT([&] { services.Start(); }, FailsNaming("certificate.pem"));

    const std::string makeCertificate =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '" +
        services.options.certificate + "' -keyout '" + services.options.privateKey + "' 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    services.Start();

    const TestPlayer trusting(services->Origin(), "phone", services.options.certificate);
    EXPECT_THAT(trusting.login.payload.titleData.at("AwsURL"), StartsWith("https://127.0.0.1:"));
    EXPECT_FALSE(TestPlayer(services->Origin(), "").Try(&Backend::Login, LoginRequest{.id = "phone"}).result);
}

TEST(Hosting, ItDoesNotStartOnATakenPortOrWithoutTheDatabasesKey) {
    TestServices services;
    EXPECT_THAT([&] { Services second(services.options); }, FailsNaming(services.options.listen));

    fs::remove(services.options.stateFolder + "/services.key");
    EXPECT_THAT([&] { services.Start(); }, FailsNaming("services.key"));
}

TEST(GameDataFiles, ABadOneIsRefusedWithItsNameAndFault) {
    const struct {
        const char* file;
        const char* good;
        const char* bad;
        const char* fault;
    } cases[] = {
        {"title-data.json", "\"Version\":", "\"Version\"", "not valid JSON"},
        {"title-data.json", "10,15,20", "10,x,20", "CardStackProgressionGap"},
        {"title-data.json", "Coins+50", "Coins+75", "Coins+75"},
        {"title-data.json", "\"TrophyNeeded\": 15,", "\"TrophyNeeded\": 1,", "out of order"},
        {"title-data.json", "RisingStars", "Nowhere", "Nowhere"},
        {"catalogue/cards.json", "rarity0", "common", "rarity0 to rarity3"},
        {"catalogue/cards.json", "\"db\": [", "\"db\": [1, ", "level arrays"},
        {"catalogue/teams.json", "\"Bruno Tavrek\", ", "", "4 cards"},
        {"catalogue/store.json", "[\"LootBox0\"]", "[\"BuyBronzeBox\"]", "unknown item"},
        {"catalogue/store.json", "\"GD\": 100", "\"GD\": -100", "negative"},
        {"catalogue/NFT_Season_2023.json", "pico larenzi_", "nobody_", "nobody_"},
        {"stores.json", "BoltsTeamPack", "Nothing", "Nothing"},
        {"drop-tables.json", "70, 26, 4, 0", "0, 0, 0, 0", "weights"},
        {"events.json", "\"periodDays\": 7", "\"periodDays\": 0", "period"},
        {"collectibles.json", "corvin halbek_gold", "Corvin Halbek", "not a collectible"},
        {"starter-kit.json", "\"GD\": 100", "\"GD\": [100]", "GD"},
        {"starter-kit.json", "\"copies\": 10", "\"copies\": 0", "hero path"},
        {"starter-kit.json", "\"item\": \"Corvin Halbek\"", "\"item\": \"LootBox3\"", "hero path"},
        {"title-data.json", "\"matchduration\": 150", "\"matchduration\": 0", "matchduration"},
    };
    const TemporaryFolder folder;
    fs::copy(DataPath(""), folder.Path(), fs::copy_options::recursive);
    for (const auto& [file, good, bad, fault] : cases) {
        const std::string text = ReadFile(folder / file).value();
        WriteFileAtomically(folder / file, ReplaceAll(text, good, bad));
        EXPECT_THAT([&] { GameData::Load(folder.Path()); }, FailsNaming(file, fault)) << bad;
        WriteFileAtomically(folder / file, text);
    }
}

TEST(GameDataFiles, ANewPlayerCanAffordHisFirstUpgradeAndEveryEventHasItsPictures) {
    const GameData data = GameData::Load(DataPath(""));
    const int coinsForALoss =
        FromJson<std::map<std::string, std::vector<int>>>(data.titleData.at("EndPoints"))["losePoints"][1];
    const int price = data.upgradeCoins[data.cards.at("Corvin Halbek").rarity].front();
    EXPECT_GE(data.starterKit.balances.at(kCoins) + 3 * coinsForALoss, price);

    for (const EventPlan& event : data.events) {
        for (const std::string& key : {event.picture, event.logo, event.background}) {
            EXPECT_TRUE(fs::exists(data.contentFolder + "/" + key)) << key;
        }
    }
}

}  // namespace
}  // namespace vandoria::server

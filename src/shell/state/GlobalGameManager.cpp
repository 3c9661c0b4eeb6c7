/*
 * Keeps the remote configuration and decides `goodToGo`. At start-up the built-in config gets its
 * camera, the media manager is made on 64-bit ARM, and a task waits for a session before it
 * submits the terms. When title data arrives, the game rules are read first and the services next,
 * and only if both succeed do the version and maintenance gates run. The side table of texts
 * stands apart: `InitLocal` fills it, and a lookup that finds no entry gives the caller's default.
 */
#include "shell/state/GlobalGameManager.h"

#include "analytics/ads/LiveAdsManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Files.h"
#include "platform/base/IndentedJson.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/engine/services/Localizer.h"
#include "shell/popups/PopUpManager.h"
#include "shell/state/Version.h"

namespace vandoria {
namespace {

constexpr char kStorePackage[] = "com.Mirrowen.VandoriaSoccer";

/// Throws `std::runtime_error`.
std::vector<int> ParseNumbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(list, ',')) {
        const std::optional<int> number = ParseInt(piece);
        // Nothing is returned once a piece fails, so a caller's list is either replaced whole or
        // left as it was: "2,4,10" gives three numbers, "2,x" throws.
        if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a whole number", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

std::map<int, std::vector<int>> ParseTable(std::string_view table) {
    std::map<int, std::vector<int>> rows;
    // The key is the row's position, since the size is read before the row goes in: "1,2;3,4" puts
    // {1, 2} under 0 and {3, 4} under 1.
    for (const std::string& row : Split(table, ';')) rows.emplace(static_cast<int>(rows.size()), ParseNumbers(row));
    return rows;
}

// Swallows a failure to set the regions, so that the version and maintenance checks still run. The
// JSON is parsed by the caller, outside this `try`.
void ChooseAdvertising(const LiveAdsCollection& regions) {
    try {
        LiveAdsManager::Instance()->SetCollectionAds(regions);
    } catch (const std::exception&) {
        Log::Info("Could not retrieve ads region!");
    }
}

void Quit() {
    Engine::Current().RequestQuit();
}

Localization ReadLanguage(const std::vector<std::string>& ids, const std::vector<std::string>& cells) {
    Localization language;
    // Column 0 is the row's key, so the texts begin at 1. A row longer or shorter than the header
    // is read as far as both reach.
    for (size_t i = 1; i < std::min(ids.size(), cells.size()); ++i) {
        if (ids[i].empty() || cells[i].empty()) continue;
        Log::Info("[Localization init] {}: {}", ids[i], cells[i]);
        language.fields[ids[i]] = cells[i];
    }
    return language;
}

}  // namespace

void GlobalGameManager::OnAwake() {
    isPersistent = true;
    // The enum value serves as an index, so `presets` must keep the order of `CameraAngle`:
    // `SideCam` is 1 and picks `kSideCamera`, while `IsoCam`, 2, has no built-in preset.
    gameConfig.SetCameraType(static_cast<int>(gameConfig.camType));
    Log::Info("BaseConfig:{}", ToPlainJson(gameConfig));
    Run(ConsentDataCO());
    AndroidARMCheck();
}

void GlobalGameManager::AndroidARMCheck() {
    const device::DeviceInfo& device = Service<device::DeviceInfo>();
    if (!ContainsIgnoringCase(device.processorType, "ARM")) return;
    if (!device.is64Bit) return Log::Info("ARM");
    Log::Info("ARM64");
    if (!SoraManagerV2::Exist() && soramanagerPrefab) soramanagerPrefab.Instantiate(&Object());
}

Task GlobalGameManager::ConsentDataCO() {
    const auto ready = [this] {
        // The login is tested first, so the session's data is not asked for until there is one.
        return PlayFabAuthManager::IsLoggedIn() && PlayFabAuthManager::Instance()->UserData && !teamOwned.empty();
    };
    co_await Until(ready);
    // A frame later, unless that session has ended meanwhile.
    co_await Until(ready);
    Log::Info("time:{0} wait consent request", Time::Now());
    Log::Info("time:{0} submit terms", Time::Now());
    PlayFabAuthManager::Instance()->UserData->SubmitAcceptTermsAndConditions(
        {this, [] { Log::Info("time:{0} terms submitted", Time::Now()); }});
}

void GlobalGameManager::RequestNewPlayfab() {
    prefabpfm.Instantiate(&Object());
}

void GlobalGameManager::OnPlayFabDataRetrieved(const KeyValues& titleData) {
    // Values are applied one by one, so those read before a failure stay. `goodToGo` then keeps
    // its earlier value, because neither gate runs.
    try {
        ApplyGameRules(titleData);
        ApplyServices(titleData);
    } catch (const std::runtime_error& error) {
        return Log::Error("The title data cannot be read: {}", error.what());
    }
    // The order matters: the version check assigns `goodToGo` either way, while the maintenance
    // check can only clear it.
    CheckVersion(titleData);
    CheckMaintenance(titleData);
}

void GlobalGameManager::ApplyGameRules(const KeyValues& titleData) {
    if (const std::string* text = FindValue(titleData, PlayFabAuthManager::GAME_SETTINGS)) {
        // Parsed into a local first, so that text which throws leaves the current `gameConfig`
        // whole.
        auto config = FromJson<GameConfig>(*text, JsonDialect::Plain);
        config.SetCameraType(static_cast<int>(config.camType));
        AssignRemoteConfig(std::move(config));
    }
    if (const std::string* text = FindValue(titleData, PlayFabAuthManager::END_POINTS)) {
        endpoints = FromJson<EndPoints>(*text, JsonDialect::Plain);
    }
    if (const std::string* text = FindValue(titleData, "CardStackProgressionGap")) LevelStackGap = ParseNumbers(*text);
    if (const std::string* text = FindValue(titleData, "CoinsProgressionGap")) CoinsStackGap = ParseTable(*text);
}

void GlobalGameManager::ApplyServices(const KeyValues& titleData) {
    if (const std::string* store = FindValue(titleData, "specialOffer")) {
        PlayFabAuthManager::Instance()->storeSpecialOffer = *store;
    }
    if (const std::string* url = FindValue(titleData, "SoraChat")) {
        Log::Info("[sora url chat] {}", *url);
        SoraChatUrl = *url;
    }
    if (const std::string* url = FindValue(titleData, "SoraStream")) {
        Log::Info("[sora url stream] {}", *url);
        SoraStreamUrl = *url;
    }
    if (const std::string* text = FindValue(titleData, "TrophyRoad")) {
        remoteTrophyRoad = FromJson<TrophyRoad>(*text, JsonDialect::Plain);
    }
    if (const std::string* text = FindValue(titleData, "AdsRegion")) {
        ChooseAdvertising(FromJson<LiveAdsCollection>(*text, JsonDialect::Plain));
    }
}

// Does not touch the camera, so the caller must have matched `currentCam` to `camType` beforehand.
void GlobalGameManager::AssignRemoteConfig(GameConfig gconf) {
    gameConfig = std::move(gconf);
    Log::Info("RemoteConfig:{}", ToPlainJson(gameConfig));
    Log::Info("Remote values correctly fetched");
}

void GlobalGameManager::CheckVersion(const KeyValues& titleData) {
    const device::DeviceInfo& device = Service<device::DeviceInfo>();
    Log::Info("Application Version : {}", device.applicationVersion);
    const std::string* const required = FindValue(titleData, "Version");
    // With 1.9 installed and 1.10 required this is false, as 9 is below 10. Without a required
    // version, only an application version of "0" passes.
    goodToGo = required ? !IsOlderVersion(device.applicationVersion, *required) : device.applicationVersion == "0";
    if (goodToGo) return;

    const auto update = [package = required ? kStorePackage : device.applicationId] {
        Service<device::AddressOpener>().OpenStorePage(package);
        Quit();
    };
    PopUpManager::Instance()->PushNewPopUp(
        PopUpInformations{PopUpType::UPGRADE, Term("UpdateTitle"), Term("UpdateDesc"), {{this, update}}});
}

void GlobalGameManager::CheckMaintenance(const KeyValues& titleData) {
    const std::string* const mode = FindValue(titleData, "MaintenanceMode");
    // Whatever non-empty text it holds turns maintenance on; the text itself is not compared.
    if (!mode || mode->empty()) return;
    goodToGo = false;
    PopUpManager::Instance()->PushNewPopUp(
        PopUpInformations{PopUpType::MAINTENANCE, Term("MaintenanceTitle"), Term("MaintenanceDesc"), {{this, Quit}}});
}

const TrophyRoad& GlobalGameManager::CurrentTrophyRoad() {
    // Starts from the remote road on each call and returns a reference to this member, which the
    // next call overwrites.
    currentTrophyRoad = remoteTrophyRoad;
    const Ref session = PlayFabAuthManager::IfExists();
    if (!session) return currentTrophyRoad;
    for (const auto& claimed : session->localTrophyRoad.prizes) {
        const auto prize = std::ranges::find_if(currentTrophyRoad.prizes, [&](const auto& offered) {
            // A trophy count alone could match another prize offered at the same step, so the item
            // must agree too.
            return offered->TrophyNeeded == claimed->TrophyNeeded && offered->itemID == claimed->itemID;
        });
        if (prize != currentTrophyRoad.prizes.end()) (*prize)->unlocked = true;
    }
    return currentTrophyRoad;
}

void GlobalGameManager::InitLocal() {
    const std::string table = ReadFile(AssetPath("texts/TestLoc1.txt")).value_or("");
    // Rows are separated by '+' and cells by '|', and the first row holds the field ids:
    // "id|hi|bye+IT|ciao|addio" gives "IT" the text ciao for hi and addio for bye.
    const std::vector<std::string> rows = Split(Trim(table), '+');
    const std::vector<std::string> ids = Split(rows.front(), '|');
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Split(rows[i], '|');
        const std::string key(Trim(cells.front()));
        const Localization language = ReadLanguage(ids, cells);
        // A key that appears twice keeps its last row.
        if (!key.empty() && !language.fields.empty()) localizations[key] = language;
    }
    if (!localizations.contains(currentLanguage)) return;
    for (const auto& [id, text] : localizations[currentLanguage].fields) Log::Info("{0} is localized: {1}", id, text);
}

std::string GlobalGameManager::GetLocalizedStringByID(const std::string& id, const std::string& def) const {
    const auto language = localizations.find(currentLanguage);
    return language == localizations.end() ? def : CopyOf(FindValue(language->second.fields, id)).value_or(def);
}

}  // namespace vandoria

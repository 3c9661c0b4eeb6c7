/*
 * Reads connection settings from an optional JSON file, builds the JSON text that goes with a
 * connection, and logs device lists. The two record types only bind JSON field names to struct
 * members, one for parsing and one for writing. The functions share no state and can be called in
 * any order.
 */
#include "media/chat/SoraSettings.h"

#include "media/chat/SoraChat.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

constexpr char kSettingsFile[] = ".env.json";

struct SettingsRecord {
    SoraChat::Settings settings;
    void Describe(JsonCursor& json) {
        json("signaling_url", settings.signaling_url)("channel_id", settings.channel_id)("signaling_key",
                                                                                         settings.signaling_key);
    }
};

struct MetadataRecord {
    SoraChat::Metadata metadata;
    void Describe(JsonCursor& json) { json("signaling_key", metadata.signaling_key); }
};

}  // namespace

void ReadSoraSettings(std::string& url, std::string& channel, std::string& key, std::string_view who) {
    const std::optional<std::string> text = ReadFile(kSettingsFile);
    if (!text) return;
    const std::optional<SettingsRecord> record = TryFromJson<SettingsRecord>(*text, JsonDialect::Plain);
    // Returning before the first assignment keeps the outputs together: either all three are
    // replaced or none is.
    if (!record) return Log::Warning("{}: {} cannot be read", who, kSettingsFile);
    url = record->settings.signaling_url;
    channel = record->settings.channel_id;
    key = record->settings.signaling_key;
}

std::string SoraMetadata(const std::string& signalingKey) {
    // Without a key the result is an empty string, not a JSON object holding an empty field.
    if (signalingKey.empty()) return {};
    return ToJson(MetadataRecord{{signalingKey}}, JsonDialect::Plain);
}

void LogDevices(const std::string& name, const std::vector<Sora::DeviceInfo>& devices) {
    Log::Info("------------ {0} --------------", name);
    for (const Sora::DeviceInfo& device : devices) {
        Log::Info("DeviceName={0} UniqueName={1}", device.DeviceName, device.UniqueName);
    }
}

}  // namespace vandoria

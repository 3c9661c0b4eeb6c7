#pragma once

#include <string>
#include <string_view>

namespace vandoria {
class Settings;
}

namespace vandoria::device {

/// What the game may know about the device and about itself.
struct DeviceInfo {
    /// Random, and the same at every start with one profile. It logs in to an account, so it must not be logged.
    std::string uniqueId;
    /// The game offers video chat and streaming only on a 64-bit ARM processor, which a desktop therefore claims to be.
    std::string processorType = "ARM64 desktop";
    bool is64Bit = sizeof(void*) == 8;
    /// The phone's store services, without which the audience is not measured.
    bool hasPlayServices = true;
    std::string model;
    std::string name;
    std::string operatingSystem;
    /// The language's English name: "English", "Italian".
    std::string systemLanguage = "English";
    std::string applicationVersion;
    std::string applicationId = "com.Mirrowen.VandoriaSoccer";

    /// Describes this machine; `uniqueId` stays empty until `LoadUniqueId`.
    static DeviceInfo Detect();

    /// Lets the processor and the language be chosen.
    void DeclareSettings(Settings& settings);

    /// Reads the id from the profile's folder, making one the first time. Throws `std::system_error` when it cannot be
    /// kept.
    void LoadUniqueId(const std::string& profileFolder);
};

/// Names the device to the push service, without giving its id away.
std::string PushTokenOf(std::string_view uniqueId);

/// "Italian" for "it_IT.UTF-8"; "English" for a locale that names no known language.
std::string LanguageOfLocale(std::string_view locale);

}  // namespace vandoria::device

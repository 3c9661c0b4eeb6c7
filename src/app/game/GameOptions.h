#pragma once

#include <optional>
#include <string>

#include "analytics/DevToDevInstance.h"
#include "media/streaming/StreamingPlatforms.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/rtc/capture/MediaOptions.h"
#include "progression/events/MakerContact.h"
#include "shell/account/PlayFabLogin.h"

namespace vandoria {

class Settings;

/// The settings of the game, whichever program runs it.
struct GameOptions {
    static std::string DefaultProfile();

    /// Declares these beside whatever `settings` has already, and reads the command line and the profile's settings
    /// file. Returns the exit code when the program should stop.
    std::optional<int> Parse(Settings& settings, int argc, const char* const* argv);

    std::string profile = DefaultProfile();
    /// Empty for services inside this process.
    std::string server;
    std::string trustedCertificates;
    std::string link;
    int width = 1280;
    int height = 720;
    bool developmentKeys = false;
    /// Whether the windowed game makes itself the desktop's handler of its links.
    bool linkHandler = true;
    MakerContact contact;
    PlayFabLogin::DefaultTitle title;
    AnalyticsKeys analytics;
    StreamingPlatforms streaming;
    rtc::MediaOptions media;
    device::DeviceInfo device = device::DeviceInfo::Detect();
};

}  // namespace vandoria

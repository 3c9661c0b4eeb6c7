#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtc/capture/MediaOptions.h"
#include "platform/rtc/capture/Workers.h"

namespace vandoria::rtc {

class CameraFeed;

struct Device {
    std::string name;
    std::string id;
};

/// The machine's cameras and microphone, and the threads of everything that uses them; it must outlive all of that.
/// It costs nothing until something is opened. Any thread may use it, and only its destructor waits.
class MediaSystem {
public:
    /// `trustedCertificates` is a PEM file to trust for signalling, in place of the system's authorities.
    explicit MediaSystem(MediaOptions options, std::string trustedCertificates = {})
        : options(std::move(options)), trustedCertificates(std::move(trustedCertificates)) {}

    /// Never empty: where there is no camera, a stand-in is listed. All of them face the player.
    std::vector<Device> Cameras() const;
    /// The one that the system records from, or a stand-in.
    Device DefaultMicrophone() const;
    /// The one that the system plays on, if there is a sound card.
    std::vector<Device> Speakers() const;

    /// A muted microphone delivers zeros.
    void SetMicrophoneMuted(bool mute) { muted = mute; }
    bool IsMicrophoneMuted() const { return muted; }

    /// A camera can be opened only once, so its users share it, at the size that the first of them asked for.
    std::shared_ptr<CameraFeed> ShareCamera(const std::string& name, int width, int height);

    const std::string& TrustedCertificates() const { return trustedCertificates; }
    [[nodiscard]] Job Start(std::function<void(std::stop_token)> work) { return workers.Start(std::move(work)); }

private:
    const MediaOptions options;
    const std::string trustedCertificates;
    std::atomic<bool> muted = false;
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<CameraFeed>> feeds;
    Workers workers;
};

}  // namespace vandoria::rtc

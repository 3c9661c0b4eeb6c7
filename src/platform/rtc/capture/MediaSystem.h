#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/rtc/capture/MediaOptions.h"
#include "platform/rtc/capture/Workers.h"

namespace vandoria::rtc {

class CameraFeed;

struct Device {
    std::string name;
    std::string id;
};

enum class Medium { Camera, Microphone };

/// How a phone's system asks the player for a device, on the main thread: it answers whether he allows it.
using LeaveAsker = std::function<void(Medium, Callback<bool>)>;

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

    /// A camera can be opened only once, so its users share it, at the size that the first of them asked for. Without
    /// the player's leave none is opened, and the feed shows nothing.
    std::shared_ptr<CameraFeed> ShareCamera(const std::string& name, int width, int height);

    /// From now on a camera or the microphone opens only with the player's leave, as on a phone, and `ask` asks him
    /// for it. Until then every device may be opened, as on a desktop. `Know` tells what he has answered so far.
    void KeepLeave(LeaveAsker ask);
    /// Records what the player has answered, wherever he answered it; none for a question never answered.
    void Know(Medium medium, std::optional<bool> allowed);
    /// Whether the device may be opened. A microphone without leave records silence.
    bool Allows(Medium medium) const;
    /// Whether the player has answered, so that asking again would show him nothing.
    bool IsAnswered(Medium medium) const;
    /// On the main thread: asks the player, unless he has answered, and passes on whether he allows the device; at
    /// once when he has answered before.
    void AskLeave(Medium medium, Callback<bool> answer);
    /// Whether a camera, or a microphone, is recording now.
    bool InUse(Medium medium) const;

    /// Counts the microphones that record, for `InUse`.
    void CountMicrophone(int change) { microphones += change; }

    const std::string& TrustedCertificates() const { return trustedCertificates; }
    [[nodiscard]] Job Start(std::function<void(std::stop_token)> work) { return workers.Start(std::move(work)); }

private:
    enum class Leave { Unasked, Given, Refused };

    const MediaOptions options;
    const std::string trustedCertificates;
    std::atomic<bool> muted = false;
    std::atomic<bool> guarded = false;
    /// Unasked, from C++20 on.
    std::array<std::atomic<Leave>, 2> leave;
    std::atomic<int> microphones = 0;
    LeaveAsker asker;
    mutable std::mutex mutex;
    std::map<std::string, std::weak_ptr<CameraFeed>> feeds;
    Workers workers;
};

}  // namespace vandoria::rtc

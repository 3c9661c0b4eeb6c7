#include "platform/rtc/capture/MediaSystem.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/rtc/capture/CameraFeed.h"
#include "platform/rtc/capture/Sources.h"

namespace vandoria::rtc {
namespace {

constexpr char kStandInCamera[] = "Front Camera";

/// Reads the kernel's list, as asking the devices themselves would wake them and keep the caller waiting.
std::vector<Device> InstalledCameras() {
    std::vector<Device> cameras;
    // Without the directory the iterator starts at its end, so the list is empty and nothing is
    // thrown.
    std::error_code absent;
    for (const auto& node : std::filesystem::directory_iterator("/sys/class/video4linux", absent)) {
        const auto read = [&](const char* file) {
            return std::string(Trim(ReadFile(node.path() / file).value_or("")));
        };
        const std::string path = "/dev" / node.path().filename();
        // A camera's further nodes carry no picture.
        if (path.starts_with(kCameraNodes) && read("index") == "0") cameras.push_back({read("name"), path});
    }
    // The directory comes in no set order, and ShareCamera falls back on the first entry. The
    // order is that of text: /dev/video10 stands before /dev/video2.
    std::ranges::sort(cameras, {}, &Device::id);
    return cameras;
}

bool HasSoundCardFor(std::string_view direction) {
    return Contains(ReadFile("/proc/asound/pcm").value_or(""), direction);
}

}  // namespace

std::vector<Device> MediaSystem::Cameras() const {
    if (!options.camera.empty()) return {{kStandInCamera, options.camera}};
    std::vector<Device> cameras = InstalledCameras();
    if (cameras.empty()) cameras.push_back({kStandInCamera, std::string(kPortraitSource)});
    return cameras;
}

Device MediaSystem::DefaultMicrophone() const {
    const std::string_view own = HasSoundCardFor("capture") ? kSystemSound : kSilenceSource;
    return {"Microphone", options.microphone.empty() ? std::string(own) : options.microphone};
}

std::vector<Device> MediaSystem::Speakers() const {
    if (!HasSoundCardFor("playback")) return {};
    return {{"Speaker", std::string(kSystemSound)}};
}

std::shared_ptr<CameraFeed> MediaSystem::ShareCamera(const std::string& name, int width, int height) {
    if (!Allows(Medium::Camera)) return std::make_shared<CameraFeed>();
    const std::vector<Device> cameras = Cameras();
    const auto named = std::ranges::find(cameras, name, &Device::name);
    const std::string& id = (named == cameras.end() ? cameras.front() : *named).id;

    // Held while the feed is made, or two callers could both find none and open one device twice.
    // The map keeps weak pointers, so a feed ends with its last user.
    const std::scoped_lock lock(mutex);
    std::shared_ptr<CameraFeed> feed = feeds[id].lock();
    if (!feed) feeds[id] = feed = std::make_shared<CameraFeed>(*this, id, width, height);
    return feed;
}

void MediaSystem::KeepLeave(LeaveAsker ask) {
    // The asker goes in first, as guarded is what makes AskLeave call it.
    asker = std::move(ask);
    guarded = true;
}

void MediaSystem::Know(Medium medium, std::optional<bool> allowed) {
    leave[static_cast<size_t>(medium)] = !allowed ? Leave::Unasked : *allowed ? Leave::Given : Leave::Refused;
}

bool MediaSystem::Allows(Medium medium) const {
    return !guarded || leave[static_cast<size_t>(medium)] == Leave::Given;
}

bool MediaSystem::IsAnswered(Medium medium) const {
    return !guarded || leave[static_cast<size_t>(medium)] != Leave::Unasked;
}

void MediaSystem::AskLeave(Medium medium, Callback<bool> answer) {
    if (IsAnswered(medium)) return answer(Allows(medium));
    asker(medium, {answer.Life(), [this, medium, answer](bool allowed) {
                       // Recorded before the answer is passed on, so that the handler already
                       // finds Allows up to date.
                       Know(medium, allowed);
                       answer(allowed);
                   }});
}

bool MediaSystem::InUse(Medium medium) const {
    if (medium == Medium::Microphone) return microphones > 0;
    const std::scoped_lock lock(mutex);
    // Entries outlast their feeds, so an entry alone does not mean that a camera is open.
    return std::ranges::any_of(feeds, [](const auto& feed) { return !feed.second.expired(); });
}

}  // namespace vandoria::rtc

#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtc/capture/LatestFrame.h"
#include "platform/rtc/capture/Revocable.h"

namespace vandoria::rtc {

/// Values on their way to another thread. What does not fit is dropped.
template <class T, size_t kCapacity>
class Handover {
public:
    bool AddAll(std::span<const T> added) {
        const std::scoped_lock lock(mutex);
        if (values.size() + added.size() > kCapacity) return false;
        values.insert(values.end(), added.begin(), added.end());
        return true;
    }

    bool Add(const T& value) { return AddAll({&value, 1}); }

    std::vector<T> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(values, {});
    }

private:
    std::mutex mutex;
    std::vector<T> values;
};

struct Notice {
    enum class Kind { Connected, Failed, OwnVideoBegan, OwnVideoEnded, PeerVideoBegan, PeerVideoEnded, Text };

    Kind kind;
    std::string text;
};

struct Traffic {
    void Count(Bytes packet) {
        ++packets;
        bytes += static_cast<int64_t>(packet.size());
    }

    std::atomic<int64_t> packets = 0;
    std::atomic<int64_t> bytes = 0;
};

/// All that a `Connection` and its `Call` share.
struct Exchange {
    /// Far more than comes between two frames.
    static constexpr size_t kMostNotices = 4096;
    static constexpr size_t kMostTexts = 256;
    static constexpr size_t kMostSound = 96000;

    Handover<Notice, kMostNotices> notices;
    Handover<std::string, kMostTexts> textsToSend;
    Handover<float, kMostSound> soundToSend;
    LatestFrame ownPicture;
    LatestFrame peerPicture;
    Revocable<std::span<const int16_t>> onSound;
    Traffic sent;
    Traffic received;
    /// The connection has been destroyed.
    bool abandoned = false;
};

}  // namespace vandoria::rtc

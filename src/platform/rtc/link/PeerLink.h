#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rtc/link/Pipeline.h"
#include "platform/rtc/link/RtpSplicer.h"
#include "platform/rtc/link/Signalling.h"

struct _GObject;

namespace vandoria::rtc {

/// One end of a WebRTC connection: RTP on every lane and a data channel, over ICE and DTLS. It knows no codec, so a
/// client and the forwarding unit use the same. `Send` is for any thread; the rest is for one at a time, and never the
/// main thread.
class PeerLink {
public:
    using PacketHandler = std::function<void(Lane, Bytes)>;

    /// It uses `localAddress` alone, or every interface when that is empty, and asks no router or STUN server.
    /// `onPacket` runs on the link's threads.
    PeerLink(const std::string& localAddress, PacketHandler onPacket);
    ~PeerLink();

    // These exchange SDP, and throw when it is of no use.
    std::string Offer();
    std::string Answer(const std::string& offer);
    void Accept(const std::string& answer);

    /// The other end has been heard. Until then, whatever is sent or said is dropped.
    bool IsOpen() const { return open; }
    /// It broke, never opened, or the other end has fallen silent.
    bool IsLost() const;

    void Send(Lane lane, Bytes packet);
    void Say(const LinkMessage& message);
    /// What the other end has said. Call it several times a second, as it also keeps the link alive.
    std::vector<LinkMessage> Poll();

private:
    using Clock = std::chrono::steady_clock;
    struct Inbox;

    void ConfineIce(const std::string& localAddress);
    void ConnectLanes();
    void OpenDataChannel();
    void Transmit(const LinkMessage& message);

    PacketHandler onPacket;
    std::mutex splicing;
    std::vector<RtpSplicer> splicers;
    Pipeline pipeline;
    _GstElement* webrtc;
    _GObject* channel = nullptr;
    std::shared_ptr<Inbox> inbox;
    std::atomic<bool> open = false;
    Clock::time_point lastHeard = Clock::now();
    Clock::time_point lastHeartbeat;
};

}  // namespace vandoria::rtc

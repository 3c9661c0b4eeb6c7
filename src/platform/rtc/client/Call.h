#pragma once

#include <optional>

#include "platform/rtc/capture/CameraFeed.h"
#include "platform/rtc/capture/Microphone.h"
#include "platform/rtc/client/Codecs.h"
#include "platform/rtc/client/Exchange.h"
#include "platform/rtc/client/Signaller.h"
#include "platform/rtc/link/PeerLink.h"

namespace vandoria::rtc {

/// The slow half of a `Connection`: signalling, devices, codecs and the link. It lives on a thread of its own.
class Call {
public:
    Call(MediaSystem& system, const ConnectionOptions& options, Exchange& exchange);

    /// Returns on a stop, and throws on a failure.
    void Run(const std::stop_token& stop);

private:
    void Begin();
    void StartSending();
    void Send(Lane lane, Bytes packet);
    void Receive(Lane lane, Bytes packet);
    void Handle(const LinkMessage& message);
    void BeginPeerVideo(Lane lane);
    void EndPeerVideo();
    void SetDecoder(Lane lane, Codec decoder);
    void FeedEncoders();

    MediaSystem& system;
    const ConnectionOptions& options;
    Exchange& exchange;
    bool begun = false;

    // From here on, each feeds only what stands above it, and so is destroyed first.
    std::mutex decoding;
    PerLane<Codec> decoders;
    PeerLink link;
    Codec videoEncoder;
    Codec soundEncoder;
    std::shared_ptr<CameraFeed> camera;
    std::optional<Microphone> microphone;
    Texture cameraPicture;
    Texture sentPicture;
    Signaller signaller;
};

}  // namespace vandoria::rtc

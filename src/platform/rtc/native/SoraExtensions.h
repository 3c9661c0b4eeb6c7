#pragma once

#include <functional>
#include <string>

#include "platform/rtc/client/ConnectionState.h"
#include "platform/rtc/native/SoraNative.h"

// What the native interface does not show: the state behind `Sora::State`, and a seam for tests.
namespace vandoria::rtc::native {

/// What `sora_connect` was given, with its texts copied.
struct ConnectArguments {
    std::string engineVersion;
    std::string signalingUrl;
    std::string channelId;
    std::string metadata;
    std::string role;
    int multistream = 0;
    int capturerType = 0;
    void* texture = nullptr;
    std::string videoCapturerDevice;
    int videoWidth = 0;
    int videoHeight = 0;
    std::string videoCodec;
    int videoBitrate = 0;
    int appAudioInput = 0;
    int appAudioOutput = 0;
    std::string audioRecordingDevice;
    std::string audioPlayoutDevice;
    std::string audioCodec;
    int audioBitrate = 0;
    int audioOnly = 0;
};

/// As of the client's last `sora_dispatch_events`; `Idle` for none.
ConnectionState StateOf(const SoraClient* client);

/// The clients not yet destroyed.
int LiveClients();

/// For tests: while one is set, `sora_connect` connects nothing, and returns what this answers to its arguments. An
/// empty function ends that. Main thread only.
void SetConnectStandIn(std::function<int(const ConnectArguments&)> standIn);

}  // namespace vandoria::rtc::native

/*
 * Holds the media server's answer about a stream source, with its restream targets and play list
 * as nested records. Each type names its own JSON keys in `Describe`, so one parse of the answer
 * fills the whole tree. `StreamServiceManager` keeps such records by kind and sends their
 * `streamId` back in later requests.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace vandoria {

/// A restream target of a broadcast.
struct Endpoint {
    // Plain text throughout, empty until the JSON fills it.
    std::string status, type, broadcastId, streamId, rtmpUrl, name, endpointServiceId, serverStreamId;

    void Describe(JsonCursor& json) {
        json("status", status)("type", type)("broadcastId", broadcastId)("streamId", streamId)("rtmpUrl", rtmpUrl);
        json("name", name)("endpointServiceId", endpointServiceId)("serverStreamId", serverStreamId);
    }
};

struct PlayListItem {
    std::string streamUrl, type;

    void Describe(JsonCursor& json) { json("streamUrl", streamUrl)("type", type); }
};

/// The media server's record of a stream source, as it answers a creation. The client reads only `streamId` and
/// `rtmpURL`; the names are the server's, misspellings included.
struct BroadCastObject {
    // `streamId` is the handle for starting, stopping, restreaming to and deleting the source.
    std::string streamId, status, playListStatus, type, publishType, name, description;
    // The flags and numbers have initial values, so a record made without JSON holds no
    // indeterminate ones.
    bool publish = false;
    int32_t date = 0, plannedStartDate = 0, plannedEndDate = 0;
    int64_t duration = 0;
    std::vector<Endpoint> endPointList;
    std::vector<PlayListItem> playListItemList;
    bool publicStream = false, is360 = false;
    std::string listenrHookURL, category, ipAddr, username, password;
    std::string quality;
    int32_t speed = 0;
    std::string streamUrl, originAdress;
    int32_t mp4Enabled = 0, webMEnabled = 0, expireDurationMS = 0;
    // The manager drops a record in which this is empty, and otherwise tells the source's kind
    // from it.
    std::string rtmpURL;
    bool zombi = false;
    int32_t pendingPacketSize = 0, hisViewerCount = 0, webRTCViewerCount = 0, rtmpViewerCount = 0, startTime = 0;
    int32_t receivedBytes = 0, bitrate = 0;
    std::string userAgent, latitude, longitude, altitude, mainTrackStreamId;
    std::vector<std::string> subTrackStreamIds;
    int32_t absoluteStartTimeMs = 0, webRTCViewerLimit = 0, hisViewerLimit = 0;
    std::string subFolder;
    int32_t currentPlayIndex = 0;

    void Describe(JsonCursor& json);
};

}  // namespace vandoria

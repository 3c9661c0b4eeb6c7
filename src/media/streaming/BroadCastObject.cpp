/*
 * Ties every field of the media server's stream record to the JSON key of the same name, through
 * one cursor. `StreamServiceManager::OnStreamCreated` reads the answer to a creation this way.
 */
#include "media/streaming/BroadCastObject.h"

namespace vandoria {

// The quoted keys belong to the server, so "listenrHookURL", "originAdress" and "zombi" have to
// keep their spelling: a corrected key would no longer match the answer, and its field would not
// be filled. A new field needs its pair here too, or it never leaves its default. The two lists
// hold records that have a `Describe` of their own.
void BroadCastObject::Describe(JsonCursor& json) {
    json("streamId", streamId)("status", status)("playListStatus", playListStatus)("type", type);
    json("publishType", publishType)("name", name)("description", description)("publish", publish)("date", date);
    json("plannedStartDate", plannedStartDate)("plannedEndDate", plannedEndDate)("duration", duration);
    json("endPointList", endPointList)("playListItemList", playListItemList)("publicStream", publicStream);
    json("is360", is360)("listenrHookURL", listenrHookURL)("category", category)("ipAddr", ipAddr);
    json("username", username)("password", password)("quality", quality)("speed", speed)("streamUrl", streamUrl);
    json("originAdress", originAdress)("mp4Enabled", mp4Enabled)("webMEnabled", webMEnabled);
    json("expireDurationMS", expireDurationMS)("rtmpURL", rtmpURL)("zombi", zombi);
    json("pendingPacketSize", pendingPacketSize)("hisViewerCount", hisViewerCount);
    json("webRTCViewerCount", webRTCViewerCount)("rtmpViewerCount", rtmpViewerCount)("startTime", startTime);
    json("receivedBytes", receivedBytes)("bitrate", bitrate)("userAgent", userAgent)("latitude", latitude);
    json("longitude", longitude)("altitude", altitude)("mainTrackStreamId", mainTrackStreamId);
    json("subTrackStreamIds", subTrackStreamIds)("absoluteStartTimeMs", absoluteStartTimeMs);
    json("webRTCViewerLimit", webRTCViewerLimit)("hisViewerLimit", hisViewerLimit)("subFolder", subFolder);
    json("currentPlayIndex", currentPlayIndex);
}

}  // namespace vandoria

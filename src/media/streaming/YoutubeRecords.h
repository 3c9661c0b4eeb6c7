/*
 * Maps the JSON of the YouTube Data API and of Google's token information onto nested structs,
 * each naming its fields once in Describe for both reading and writing. YoutubeStreamService fills
 * the small Post records to create a broadcast and a live stream, and parses the answers into the
 * larger resource records, which share the same snippet, status and cdn types. Defaults in those
 * shared types therefore also end up in the request bodies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Json.h"

namespace vandoria {

/// The answers and bodies of the YouTube Data API and Google's token information, with their own names. Names that
/// are C++ keywords get a suffix.

/// A flag that the API may leave out, and that a request body never carries.
inline void OptionalFlag(JsonCursor& json, std::string_view name, std::optional<bool>& flag) {
    // While reading, the flag has to be passed on even when unset, or it could never be filled.
    // While writing, an unset flag leaves out its key, whereas one set to false is still written,
    // so "not given" and "false" stay distinct.
    if (json.IsReading() || flag) json(name, flag);
}

// The service compares the audience with its own client id before it keeps a token.
struct GoogleTokenDescription {
    std::string audience;
    double expires_in = 0;
    std::string scope, userid;

    void Describe(JsonCursor& json) {
        json("audience", audience)("expires_in", expires_in)("scope", scope)("userid", userid);
    }
};

struct YoutubeBroadcastThumbnail {
    std::string url;
    int32_t width = 0, height = 0;

    void Describe(JsonCursor& json) { json("url", url)("width", width)("height", height); }
};

// A separate member for each size, since the API uses an object with named keys here and not a
// list.
struct YoutubeBroadcastThumbnails {
    YoutubeBroadcastThumbnail default_, medium, high;

    void Describe(JsonCursor& json) { json("default", default_)("medium", medium)("high", high); }
};

// SetUpBroadcast fills this with designated initialisers, which C++ accepts only in declaration
// order and only for aggregates. Moving title, description or scheduledStartTime past one another,
// or adding a constructor, breaks that code.
struct YoutubeBroadcastSnippet {
    std::string publishedAt, channelId, title, description;
    YoutubeBroadcastThumbnails thumbnails;
    std::string scheduledStartTime;
    bool isDefaultBroadcast = false;
    std::string liveChatId;

    void Describe(JsonCursor& json) {
        json("publishedAt", publishedAt)("channelId", channelId)("title", title)("description", description);
        json("thumbnails", thumbnails)("scheduledStartTime", scheduledStartTime);
        json("isDefaultBroadcast", isDefaultBroadcast)("liveChatId", liveChatId);
    }
};

// lifeCycleStatus is kept as the API's own string, and GoLive compares it by exact spelling to
// choose the next transition. The member order matters to the designated initialisers in
// SetUpBroadcast.
struct YoutubeBroadcastStatus {
    std::string lifeCycleStatus, privacyStatus, recordingStatus;
    std::optional<bool> madeForKids, selfDeclaredMadeForKids;

    void Describe(JsonCursor& json) {
        json("lifeCycleStatus", lifeCycleStatus)("privacyStatus", privacyStatus)("recordingStatus", recordingStatus);
        OptionalFlag(json, "madeForKids", madeForKids);
        OptionalFlag(json, "selfDeclaredMadeForKids", selfDeclaredMadeForKids);
    }
};

// The members match the parts "snippet" and "status" that SetUpBroadcast names in the query; a
// member added here needs its part there too.
struct YoutubeBroadcastPost {
    YoutubeBroadcastSnippet snippet;
    YoutubeBroadcastStatus status;

    void Describe(JsonCursor& json) { json("snippet", snippet)("status", status); }
};

// The flag is optional, so an answer that doesn't mention the monitor stream can be told from one
// that turns it off.
struct YoutubeBroadcastContentDetailsMonitorStream {
    std::optional<bool> enableMonitorStream;
    int32_t broadcastStreamDelayMs = 0;
    std::string embedHtml;

    void Describe(JsonCursor& json) {
        OptionalFlag(json, "enableMonitorStream", enableMonitorStream);
        json("broadcastStreamDelayMs", broadcastStreamDelayMs)("embedHtml", embedHtml);
    }
};

// Belongs to the resource record alone, so the body that creates a broadcast carries no binding;
// the service binds in a separate request.
struct YoutubeBroadcastContentDetails {
    std::string boundStreamId, boundStreamLastUpdateTimeMs;
    YoutubeBroadcastContentDetailsMonitorStream monitorStream;

    void Describe(JsonCursor& json) {
        json("boundStreamId", boundStreamId)("boundStreamLastUpdateTimeMs", boundStreamLastUpdateTimeMs);
        json("monitorStream", monitorStream);
    }
};

/// Only `id` and `status.lifeCycleStatus` are read.
struct YoutubeBroadcastResource {
    // The id addresses the later bind, transition and delete requests.
    std::string kind, etag, id;
    YoutubeBroadcastSnippet snippet;
    // A successful transition replaces the whole resource, so this holds the status from the
    // latest parsed answer.
    YoutubeBroadcastStatus status;
    YoutubeBroadcastContentDetails contentDetails;
    // Each of these goes through OptionalFlag in Describe; passing one straight to the cursor
    // would lose the rule that unset flags are not written.
    std::optional<bool> enableEmbed, enableDvr, enableContentEncryption, startWithSlate, recordFromStart;
    std::optional<bool> enableClosedCaptions;
    std::string closedCaptionsType;
    std::optional<bool> enableLowLatency;
    std::string latencyPreference, projection;
    std::optional<bool> enableAutoStart, enableAutoStop;

    void Describe(JsonCursor& json) {
        json("kind", kind)("etag", etag)("id", id)("snippet", snippet)("status", status);
        json("contentDetails", contentDetails);
        OptionalFlag(json, "enableEmbed", enableEmbed);
        OptionalFlag(json, "enableDvr", enableDvr);
        OptionalFlag(json, "enableContentEncryption", enableContentEncryption);
        OptionalFlag(json, "startWithSlate", startWithSlate);
        OptionalFlag(json, "recordFromStart", recordFromStart);
        OptionalFlag(json, "enableClosedCaptions", enableClosedCaptions);
        json("closedCaptionsType", closedCaptionsType);
        OptionalFlag(json, "enableLowLatency", enableLowLatency);
        json("latencyPreference", latencyPreference)("projection", projection);
        OptionalFlag(json, "enableAutoStart", enableAutoStart);
        OptionalFlag(json, "enableAutoStop", enableAutoStop);
    }
};

// SetUpBroadcast sets title and description by designated initialisers, so their order here has to
// stay.
struct YoutubeLiveStreamSnippet {
    std::string title, description, publishedAt, channelId;
    bool isDefaultStream = false;

    void Describe(JsonCursor& json) {
        json("title", title)("description", description)("publishedAt", publishedAt)("channelId", channelId);
        json("isDefaultStream", isDefaultStream);
    }
};

// The service builds the address from rtmpsIngestionAddress and streamName; the other addresses
// are parsed but not used for it.
struct YoutubeLiveStreamCdnIngestionInfo {
    std::string streamName, ingestionAddress, backupIngestionAddress, rtmpsIngestionAddress,
        rtmpsBackupIngestionAddress;

    void Describe(JsonCursor& json) {
        json("streamName", streamName)("ingestionAddress", ingestionAddress);
        json("backupIngestionAddress", backupIngestionAddress)("rtmpsIngestionAddress", rtmpsIngestionAddress);
        json("rtmpsBackupIngestionAddress", rtmpsBackupIngestionAddress);
    }
};

struct YoutubeLiveStreamCdn {
    // SetUpBroadcast sets nothing in the cdn, so this default and the "variable" ones below are
    // what the request asks for. Changing them changes the stream that is created.
    std::string ingestionType = "rtmp";
    YoutubeLiveStreamCdnIngestionInfo ingestionInfo;
    std::string frameRate = "variable", resolution = "variable", format;

    void Describe(JsonCursor& json) {
        json("ingestionType", ingestionType)("ingestionInfo", ingestionInfo)("frameRate", frameRate);
        json("resolution", resolution)("format", format);
    }
};

struct YoutubeLiveStreamHealthStatus {
    std::string status = "noData";

    void Describe(JsonCursor& json) { json("status", status); }
};

struct YoutubeLiveStreamStatus {
    // Like the cdn defaults, this value and the nested "noData" are sent when the stream is
    // created.
    std::string streamStatus = "created";
    YoutubeLiveStreamHealthStatus healthStatus;

    void Describe(JsonCursor& json) { json("streamStatus", streamStatus)("healthStatus", healthStatus); }
};

// Corresponds to the parts "snippet", "cdn" and "status" in the query of the creating request.
struct YoutubeLiveStreamPost {
    YoutubeLiveStreamSnippet snippet;
    YoutubeLiveStreamCdn cdn;
    YoutubeLiveStreamStatus status;

    void Describe(JsonCursor& json) { json("snippet", snippet)("cdn", cdn)("status", status); }
};

/// Only `id` and the ingestion address and stream name are read.
struct YoutubeLiveStreamObject {
    // The bind request needs this id together with the broadcast's.
    std::string kind, etag, id;
    YoutubeLiveStreamSnippet snippet;
    YoutubeLiveStreamCdn cdn;
    YoutubeLiveStreamStatus status;

    void Describe(JsonCursor& json) {
        json("kind", kind)("etag", etag)("id", id)("snippet", snippet)("cdn", cdn)("status", status);
    }
};

}  // namespace vandoria

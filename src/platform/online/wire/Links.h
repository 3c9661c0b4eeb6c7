#pragma once

#include "platform/online/wire/Operations.h"

// The link service, which travels as backend operations.
namespace vandoria::online {

/// A short link is the services' address, this, and the link's code.
inline constexpr char kLinksPath[] = "/l/";

/// What a link is about.
struct LinkObject {
    std::string canonicalIdentifier;
    std::string title;
    std::string contentDescription;
    std::vector<std::string> keywords;
    std::optional<KeyValues> customData;
    int contentIndexMode = 0;

    void Describe(JsonCursor& json) {
        json("canonicalIdentifier", canonicalIdentifier)("title", title)("contentDescription", contentDescription);
        json("keywords", keywords)("customData", customData)("contentIndexMode", contentIndexMode);
    }
};

/// How a link was handed out.
struct LinkProperties {
    std::string feature;
    std::string channel;

    void Describe(JsonCursor& json) { json("feature", feature)("channel", channel); }
};

struct Link {
    LinkObject object;
    LinkProperties properties;

    void Describe(JsonCursor& json) { json("object", object)("properties", properties); }
};

struct ShortLink {
    std::string url;

    void Describe(JsonCursor& json) { json("url", url); }
};

struct CreateLinkRequest : Link {
    static constexpr char kName[] = "create-link";
    using Reply = ShortLink;
};

struct ResolveLinkRequest {
    static constexpr char kName[] = "resolve-link";
    using Reply = Link;

    std::string code;

    void Describe(JsonCursor& json) { json("code", code); }
};

}  // namespace vandoria::online

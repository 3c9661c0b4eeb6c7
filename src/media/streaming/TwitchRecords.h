/*
 * Maps Twitch's JSON onto plain structs whose Describe names each field once, so the same list
 * serves parsing and serialising. TwitchStreamService reads the token, user and ingest answers
 * through them and writes the channel patch from one. A key that is changed here changes what is
 * sent or found in an answer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace vandoria {

/// The answers and bodies of Twitch, with its own names. Names that are C++ keywords get a suffix.
struct TwitchOAuthToken {
    std::string access_token, refresh_token;
    int64_t expires_in = 0;
    std::vector<std::string> scope;
    std::string token_type;

    void Describe(JsonCursor& json) {
        json("access_token", access_token)("refresh_token", refresh_token)("expires_in", expires_in);
        json("scope", scope)("token_type", token_type);
    }
};

struct TwitchUser {
    std::string id, login, display_name, type, broadcaster_type, description, profile_image_url, offline_image_url;
    int32_t view_count = 0;
    std::string email, created_at;

    void Describe(JsonCursor& json) {
        json("id", id)("login", login)("display_name", display_name)("type", type);
        json("broadcaster_type", broadcaster_type)("description", description);
        json("profile_image_url", profile_image_url)("offline_image_url", offline_image_url);
        json("view_count", view_count)("email", email)("created_at", created_at);
    }
};

// The answer wraps its users in a list; the service takes the first and treats an empty list as no
// user.
struct TwitchUsers {
    std::vector<TwitchUser> data;

    void Describe(JsonCursor& json) { json("data", data); }
};

struct TwitchIngest {
    int32_t _id = 0;
    float availability = 0;
    bool default_ = false;
    // The template holds the placeholder "{stream_key}", which the service replaces with the
    // channel's key.
    std::string name, url_template;
    int32_t priority = 0;

    void Describe(JsonCursor& json) {
        json("_id", _id)("availability", availability)("default", default_)("name", name);
        json("url_template", url_template)("priority", priority);
    }
};

struct GetIngestServersResponse {
    std::vector<TwitchIngest> ingests;

    void Describe(JsonCursor& json) { json("ingests", ingests); }
};

struct TwitchPatchChannelInformation {
    // Declaring the constructor below would otherwise remove the default one.
    TwitchPatchChannelInformation() = default;
    /// The language goes out empty unless one is given.
    TwitchPatchChannelInformation(std::string title, std::string gameId, std::string language = {})
        : gameId(std::move(gameId)), broadcaster_language(std::move(language)), title(std::move(title)) {}

    // The constructor takes the title first, so its arguments don't follow this order.
    std::string gameId, broadcaster_language, title;

    void Describe(JsonCursor& json) {
        json("gameId", gameId)("broadcaster_language", broadcaster_language)("title", title);
    }
};

}  // namespace vandoria

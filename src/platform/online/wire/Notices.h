#pragma once

#include "platform/online/wire/Operations.h"

// The push service, which travels as a backend operation: the server holds a player's notices for his phone to
// collect.
namespace vandoria::online {

struct Notice {
    std::string text;
    KeyValues payload;

    void Describe(JsonCursor& json) { json("text", text)("payload", payload); }
};

struct Notices {
    std::vector<Notice> notices;

    void Describe(JsonCursor& json) { json("notices", notices); }
};

/// Takes the caller's notices off the server. The token must be one that he has registered.
struct CollectNoticesRequest {
    static constexpr char kName[] = "collect-notices";
    using Reply = Notices;

    std::string token;

    void Describe(JsonCursor& json) { json("token", token); }
};

}  // namespace vandoria::online

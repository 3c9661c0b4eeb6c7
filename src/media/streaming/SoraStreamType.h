#pragma once

#include <string>

namespace vandoria {

/// The kinds of stream source on the media server.
enum class SoraStreamType { liveApp, webRtcApp };

/// The media server knows a kind by its name.
inline std::string NameOf(SoraStreamType type) {
    return type == SoraStreamType::liveApp ? "liveApp" : "webRtcApp";
}

/// The game's title in stream listings.
inline constexpr char kDefaultGameName[] = "Vandoria! Football";

}  // namespace vandoria

#pragma once

#include <string>

namespace vandoria::server {

/// Writes a client's SDP offer anew from its credentials and ids alone, or refuses it. The WebRTC stack aborts on some
/// malformed offers, and would send packets to whatever addresses one lists; so the unit is told no address, and only
/// answers the checks that reach it.
std::string RebuildOffer(const std::string& offer);

}  // namespace vandoria::server

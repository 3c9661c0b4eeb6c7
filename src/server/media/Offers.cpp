/*
 * Takes a few checked values out of a client's offer and sets them into a session description
 * written here. The offer is cut into its media sections, one for each of kLanes in that order and
 * a last one for data. One set of credentials serves all sections, as they are bundled on one
 * transport. Whatever is missing, malformed or too many ends in the same refusal, and no other
 * text of the offer is carried over.
 */
#include "server/media/Offers.h"

#include <algorithm>
#include <set>

#include "platform/base/Strings.h"
#include "platform/rtc/link/Lanes.h"
#include "server/api/Refusal.h"

namespace vandoria::server {
namespace {

using namespace rtc;

constexpr size_t kLongestValue = 256;
constexpr size_t kSections = kLanes.size() + 1;

Refusal Unusable() {
    return Invalid("The offer is not one that this unit can answer");
}

/// The first word after `prefix`.
std::string ValueOf(std::string_view section, std::string_view prefix) {
    // The prefixes begin with a line break, so they match only at the start of a line.
    const size_t found = section.find(prefix);
    if (found == std::string_view::npos) throw Unusable();
    section.remove_prefix(found + prefix.size());
    const std::string_view value = section.substr(0, section.find_first_of(" \r\n"));

    // No space, line break or "=" gets through, so a value cannot add a line or an attribute to
    // the new offer.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == ':'; };
    if (value.empty() || value.size() > kLongestValue || !std::ranges::all_of(value, isPlain)) throw Unusable();
    return std::string(value);
}

std::vector<std::string_view> MediaSections(std::string_view offer) {
    std::vector<std::string_view> sections;
    for (size_t start = offer.find("\nm="); start != std::string_view::npos;) {
        const size_t next = offer.find("\nm=", start + 1);
        // For the last section `next` is npos, and substr cuts the oversized length down to the
        // end of the offer.
        sections.push_back(offer.substr(start, next - start));
        start = next;
    }
    if (sections.size() != kSections) throw Unusable();
    return sections;
}

std::string LaneSection(Lane lane, std::string_view offered, const std::string& transport) {
    const LaneFormat& format = FormatOf(lane);
    const std::optional<int> ssrc = ParseInt(ValueOf(offered, "\na=ssrc:"));
    // A number that does not parse counts as 0 here, and is refused with the others that are not
    // positive.
    if (ssrc.value_or(0) <= 0) throw Unusable();
    // Port 9 is the usual placeholder where ICE finds the real path. The ssrc is the client's own,
    // and the format comes from the lane's table.
    return fmt::format(
        "m={0} 9 UDP/TLS/RTP/SAVPF {1}\n{2}a=sendrecv\na=rtcp-mux\na=rtcp-rsize\na=rtpmap:{1} {3}/{4}\n"
        "a=ssrc:{5} cname:client\n",
        format.media, format.payloadType, transport, format.encoding, format.clockRate, *ssrc);
}

std::string DataSection(const std::string& transport) {
    return fmt::format("m=application 9 UDP/DTLS/SCTP webrtc-datachannel\n{}a=sctp-port:5000\n", transport);
}

}  // namespace

std::string RebuildOffer(const std::string& offer) {
    const std::vector<std::string_view> sections = MediaSections(offer);
    const std::string credentials = fmt::format(
        "c=IN IP4 0.0.0.0\na=setup:actpass\na=ice-ufrag:{}\na=ice-pwd:{}\na=fingerprint:sha-256 {}\n",
        ValueOf(offer, "\na=ice-ufrag:"), ValueOf(offer, "\na=ice-pwd:"), ValueOf(offer, "\na=fingerprint:sha-256 "));

    std::vector<std::string> ids;
    std::string media;
    for (size_t i = 0; i < kSections; ++i) {
        const std::string transport =
            credentials + "a=mid:" + ids.emplace_back(ValueOf(sections[i], "\na=mid:")) + "\n";
        media += i < kLanes.size() ? LaneSection(kLanes[i], sections[i], transport) : DataSection(transport);
    }
    // The BUNDLE line names sections by these ids, so two sections with one id would be ambiguous.
    if (std::set(ids.begin(), ids.end()).size() != kSections) throw Unusable();
    const auto session = fmt::format("v=0\no=- 1 0 IN IP4 0.0.0.0\ns=-\nt=0 0\na=group:BUNDLE {}\n", Join(ids, " "));
    // SDP lines end in CRLF. Converting once at the end works because no value taken from the
    // offer holds a line break.
    return ReplaceAll(session + media, "\n", "\r\n");
}

}  // namespace vandoria::server

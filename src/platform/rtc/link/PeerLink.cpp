#include "platform/rtc/link/PeerLink.h"

#include <thread>
#include <utility>

#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>

#include "platform/base/Strings.h"
#include "platform/rtc/link/Owned.h"

namespace vandoria::rtc {
namespace {

using namespace std::chrono_literals;
using Description = Owned<GstWebRTCSessionDescription, gst_webrtc_session_description_free>;
using Promise = Owned<GstPromise, gst_promise_unref>;

constexpr auto kSetUpLimit = 20s;
constexpr auto kSilenceLimit = 15s;
constexpr auto kHeartbeatInterval = 1s;
constexpr int kReorderMilliseconds = 80;
constexpr int kMostBytesQueued = 1 << 20;
constexpr size_t kMostMessagesQueued = 256;

std::vector<RtpSplicer> MakeSplicers() {
    std::vector<RtpSplicer> splicers;
    for (Lane lane : kLanes) splicers.emplace_back(g_random_int_range(1, G_MAXINT32), FormatOf(lane).clockRate);
    return splicers;
}

std::string OutletOf(Lane lane) {
    return fmt::format("{}-received", FormatOf(lane).name);
}

std::string Describe(const std::vector<RtpSplicer>& splicers) {
    auto text = fmt::format("webrtcbin name=webrtc bundle-policy=max-bundle latency={}", kReorderMilliseconds);
    for (Lane lane : kLanes) {
        text += fmt::format(" {} name={} max-bytes={} caps=\"{},ssrc=(uint){}\" ! webrtc.sink_{} {} name={}",
                            Pipeline::kInlet, FormatOf(lane).name, kMostBytesQueued, FormatOf(lane).Caps(),
                            splicers[IndexOf(lane)].Ssrc(), IndexOf(lane), Pipeline::kOutlet, OutletOf(lane));
    }
    return text;
}

void WaitUntil(const char* what, const std::function<bool()>& holds) {
    const auto limit = std::chrono::steady_clock::now() + kSetUpLimit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error(fmt::format("no {} in time", what));
        std::this_thread::sleep_for(2ms);
    }
}

/// A lane whose caps have not reached the element would be left out of the description.
void WaitForCaps(GstElement* webrtc) {
    for (Lane lane : kLanes) {
        const Owned<GstPad> pad(gst_element_get_static_pad(webrtc, fmt::format("sink_{}", IndexOf(lane)).c_str()));
        WaitUntil("media format", [&] { return gst_pad_has_current_caps(pad.get()); });
    }
}

Promise Perform(GstElement* webrtc, const char* action, void* argument) {
    Promise promise(gst_promise_new());
    g_signal_emit_by_name(webrtc, action, argument, promise.get());
    const bool replied = gst_promise_wait(promise.get()) == GST_PROMISE_RESULT_REPLIED;
    const GstStructure* reply = replied ? gst_promise_get_reply(promise.get()) : nullptr;
    if (!replied || (reply && gst_structure_has_field(reply, "error"))) {
        throw std::runtime_error(fmt::format("{} failed", action));
    }
    return promise;
}

/// `kind` is "offer" or "answer".
void DescribeOwnEnd(GstElement* webrtc, const std::string& kind) {
    const Promise created = Perform(webrtc, ("create-" + kind).c_str(), nullptr);
    const GValue* description = gst_structure_get_value(gst_promise_get_reply(created.get()), kind.c_str());
    Perform(webrtc, "set-local-description", g_value_get_boxed(description));
}

void DescribeOtherEnd(GstElement* webrtc, GstWebRTCSDPType type, const std::string& text) {
    GstSDPMessage* sdp = nullptr;
    if (gst_sdp_message_new_from_text(text.c_str(), &sdp) != GST_SDP_OK) throw std::runtime_error("unreadable SDP");
    Perform(webrtc, "set-remote-description", Description(gst_webrtc_session_description_new(type, sdp)).get());
}

std::string OwnDescription(GstElement* webrtc) {
    const Description description(Property<GstWebRTCSessionDescription*>(webrtc, "local-description"));
    return Owned<char, g_free>(gst_sdp_message_as_text(description->sdp)).get();
}

bool IsReady(GObject* channel) {
    return Property<GstWebRTCDataChannelState>(channel, "ready-state") == GST_WEBRTC_DATA_CHANNEL_STATE_OPEN;
}

void ConnectOutlet(GstElement*, GstPad* pad, Pipeline* pipeline) {
    if (!GST_PAD_IS_SRC(pad)) return;
    const Owned<GObject> transceiver(Property<GObject*>(pad, "transceiver"));
    const auto line = Property<guint>(transceiver.get(), "mlineindex");
    if (line >= kLanes.size()) return;
    const Owned<GstPad> outlet(gst_element_get_static_pad(pipeline->Element(OutletOf(kLanes[line]).c_str()), "sink"));
    gst_pad_link(pad, outlet.get());
}

}  // namespace

/// Shared with the data channel, which may outlast the link by a moment.
struct PeerLink::Inbox {
    static void Receive(GObject*, const char* text, std::shared_ptr<Inbox>* inbox) {
        const std::scoped_lock lock((*inbox)->mutex);
        if (text && (*inbox)->texts.size() < kMostMessagesQueued) (*inbox)->texts.emplace_back(text);
    }

    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(texts, {});
    }

    std::mutex mutex;
    std::vector<std::string> texts;
};

PeerLink::PeerLink(const std::string& localAddress, PacketHandler onPacket)
    : onPacket(std::move(onPacket)),
      splicers(MakeSplicers()),
      pipeline(Describe(splicers)),
      webrtc(pipeline.Element("webrtc")),
      inbox(std::make_shared<Inbox>()) {
    ConfineIce(localAddress);
    ConnectLanes();
    pipeline.Play();
    if (const auto failure = pipeline.Failure()) throw std::runtime_error(*failure);
    WaitForCaps(webrtc);
    OpenDataChannel();
}

PeerLink::~PeerLink() {
    pipeline.Stop();
    g_object_unref(channel);
}

void PeerLink::ConfineIce(const std::string& localAddress) {
    const Owned<GObject> ice(Property<GObject*>(webrtc, "ice-agent"));
    const Owned<GObject> agent(Property<GObject*>(ice.get(), "agent"));
    g_object_set(ice.get(), "ice-tcp", FALSE, nullptr);
    g_object_set(agent.get(), "upnp", FALSE, nullptr);
    if (localAddress.empty()) return;

    gboolean added = FALSE;
    g_signal_emit_by_name(ice.get(), "add-local-ip-address", localAddress.c_str(), &added);
    if (!added) throw std::runtime_error("cannot send media from " + localAddress);
}

void PeerLink::ConnectLanes() {
    g_signal_connect(webrtc, "pad-added", G_CALLBACK(ConnectOutlet), &pipeline);
    for (Lane lane : kLanes) {
        pipeline.OnSample(OutletOf(lane).c_str(), [this, lane](const Sample& packet) { onPacket(lane, packet.bytes); });
    }
}

void PeerLink::OpenDataChannel() {
    const Owned<GstStructure, gst_structure_free> agreed(
        gst_structure_new("options", "negotiated", G_TYPE_BOOLEAN, TRUE, "id", G_TYPE_INT, 0, nullptr));
    g_signal_emit_by_name(webrtc, "create-data-channel", "messages", agreed.get(), &channel);
    if (!channel) throw std::runtime_error("no data channel can be made");

    const auto release = [](gpointer shared, GClosure*) { delete static_cast<std::shared_ptr<Inbox>*>(shared); };
    g_signal_connect_data(channel, "on-message-string", G_CALLBACK(Inbox::Receive), new std::shared_ptr(inbox), release,
                          GConnectFlags{});
}

std::string PeerLink::Offer() {
    DescribeOwnEnd(webrtc, "offer");
    return OwnDescription(webrtc);
}

std::string PeerLink::Answer(const std::string& offer) {
    DescribeOtherEnd(webrtc, GST_WEBRTC_SDP_TYPE_OFFER, offer);
    DescribeOwnEnd(webrtc, "answer");
    WaitUntil("address for media", [this] {
        const auto state = Property<GstWebRTCICEGatheringState>(webrtc, "ice-gathering-state");
        return state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE && Contains(OwnDescription(webrtc), "a=candidate");
    });
    lastHeard = Clock::now();
    return OwnDescription(webrtc);
}

void PeerLink::Accept(const std::string& answer) {
    DescribeOtherEnd(webrtc, GST_WEBRTC_SDP_TYPE_ANSWER, answer);
    lastHeard = Clock::now();
}

bool PeerLink::IsLost() const {
    return pipeline.Failure() || Clock::now() - lastHeard > kSilenceLimit;
}

void PeerLink::Send(Lane lane, Bytes packet) {
    if (!open) return;
    std::vector<uint8_t> spliced(packet.begin(), packet.end());
    const std::scoped_lock lock(splicing);
    if (splicers[IndexOf(lane)].Splice(spliced, Clock::now())) pipeline.Push(FormatOf(lane).name, spliced);
}

void PeerLink::Say(const LinkMessage& message) {
    if (open) Transmit(message);
}

void PeerLink::Transmit(const LinkMessage& message) {
    if (!IsReady(channel) || Property<guint64>(channel, "buffered-amount") > kMostBytesQueued) return;
    gst_webrtc_data_channel_send_string_full(GST_WEBRTC_DATA_CHANNEL(channel), ToJson(message).c_str(), nullptr);
}

std::vector<LinkMessage> PeerLink::Poll() {
    if (!IsReady(channel)) return {};
    const auto now = Clock::now();
    if (now - lastHeartbeat > kHeartbeatInterval) {
        Transmit({});
        lastHeartbeat = now;
    }

    std::vector<LinkMessage> messages;
    for (const std::string& text : inbox->Take()) {
        open = true;
        lastHeard = now;
        const auto message = TryFromJson<LinkMessage>(text);
        if (message && message->text.size() <= LinkMessage::kLongestText) messages.push_back(*message);
    }
    return messages;
}

}  // namespace vandoria::rtc

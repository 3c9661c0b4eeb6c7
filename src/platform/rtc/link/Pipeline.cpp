#include "platform/rtc/link/Pipeline.h"

#include <stdexcept>

#include <gst/app/app.h>

#include "platform/base/Guard.h"
#include "platform/rtc/link/Owned.h"

namespace vandoria::rtc {
namespace {

constexpr int kNominalFrameRate = 30;

void ThrowIfSet(GError* error) {
    if (const Owned<GError, g_error_free> owned{error}) throw std::runtime_error(error->message);
}

void StartGStreamer() {
    static std::once_flag started;
    std::call_once(started, [] {
        GError* error = nullptr;
        gst_init_check(nullptr, nullptr, &error);
        ThrowIfSet(error);
    });
}

GstElement* Parse(const std::string& description) {
    StartGStreamer();
    // GStreamer fails to make an element while another thread is still loading its plug-in.
    static std::mutex loading;
    const std::scoped_lock lock(loading);

    GError* error = nullptr;
    GstElement* parsed = gst_parse_launch_full(description.c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
    ThrowIfSet(error);
    return GST_ELEMENT(gst_object_ref_sink(parsed));
}

GstFlowReturn Deliver(GstAppSink* outlet, gpointer handler) {
    const Owned<GstSample, gst_sample_unref> taken(gst_app_sink_pull_sample(outlet));
    GstMapInfo memory;
    if (!taken || !gst_buffer_map(gst_sample_get_buffer(taken.get()), &memory, GST_MAP_READ)) return GST_FLOW_OK;

    Sample sample{.bytes = {memory.data, memory.size}};
    if (const GstCaps* caps = gst_sample_get_caps(taken.get())) {
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "width", &sample.width);
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "height", &sample.height);
    }
    Guard("a media handler", [&] { (*static_cast<std::function<void(const Sample&)>*>(handler))(sample); });
    gst_buffer_unmap(gst_sample_get_buffer(taken.get()), &memory);
    return GST_FLOW_OK;
}

std::string ErrorText(GstMessage* message) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    return Owned<GError, g_error_free>(error)->message;
}

}  // namespace

Pipeline::Pipeline(const std::string& description) : pipeline(Parse(description)) {
    WatchBus();
}

Pipeline::~Pipeline() {
    Stop();
    gst_bus_set_sync_handler(GST_ELEMENT_BUS(pipeline), nullptr, nullptr, nullptr);
    gst_object_unref(pipeline);
}

/// No main loop runs to empty the bus, so each message is dealt with where it is posted.
void Pipeline::WatchBus() {
    const auto hear = [](GstBus*, GstMessage* message, gpointer listener) {
        Pipeline& self = *static_cast<Pipeline*>(listener);
        if (message->type == GST_MESSAGE_ERROR) self.Fail(ErrorText(message));
        if (message->type == GST_MESSAGE_ELEMENT && self.reportHandler) {
            self.reportHandler(*gst_message_get_structure(message));
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    };
    gst_bus_set_sync_handler(GST_ELEMENT_BUS(pipeline), hear, this, nullptr);
}

GstElement* Pipeline::Element(const char* name) const {
    const Owned<GObject> element(gst_child_proxy_get_child_by_name(GST_CHILD_PROXY(pipeline), name));
    if (!element) throw std::logic_error(std::string("the pipeline has no element named ") + name);
    return GST_ELEMENT(element.get());
}

void Pipeline::Set(const char* element, const char* property, const std::string& value) {
    g_object_set(Element(element), property, value.c_str(), nullptr);
}

void Pipeline::OnSample(const char* outlet, std::function<void(const Sample&)> handler) {
    GstAppSinkCallbacks callbacks{.new_sample = Deliver};
    auto& kept = sampleHandlers.emplace_back(std::move(handler));
    gst_app_sink_set_callbacks(GST_APP_SINK(Element(outlet)), &callbacks, &kept, nullptr);
}

void Pipeline::OnReport(std::function<void(const GstStructure&)> handler) {
    reportHandler = std::move(handler);
}

void Pipeline::Play() {
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) Fail("it does not start");
}

void Pipeline::Stop() {
    gst_element_set_state(pipeline, GST_STATE_NULL);
}

void Pipeline::Push(const char* inlet, Bytes bytes) {
    if (bytes.empty()) return;
    gst_app_src_push_buffer(GST_APP_SRC(Element(inlet)), gst_buffer_new_memdup(bytes.data(), bytes.size()));
}

void Pipeline::PushPicture(const char* inlet, const Sample& picture) {
    const Owned<GstCaps, gst_caps_unref> caps(
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", G_TYPE_INT, picture.width,
                            "height", G_TYPE_INT, picture.height, "framerate", GST_TYPE_FRACTION, kNominalFrameRate, 1,
                            "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr));
    gst_app_src_set_caps(GST_APP_SRC(Element(inlet)), caps.get());
    Push(inlet, picture.bytes);
}

void Pipeline::Fail(std::string reason) {
    const std::scoped_lock lock(mutex);
    if (!failure) failure = std::move(reason);
}

std::optional<std::string> Pipeline::Failure() const {
    const std::scoped_lock lock(mutex);
    return failure;
}

}  // namespace vandoria::rtc

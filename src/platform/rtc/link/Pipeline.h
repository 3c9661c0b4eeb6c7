#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

struct _GstElement;
struct _GstStructure;

namespace vandoria::rtc {

using Bytes = std::span<const uint8_t>;

template <class Value>
Bytes BytesOf(std::span<const Value> values) {
    return {reinterpret_cast<const uint8_t*>(values.data()), values.size_bytes()};
}

/// What has reached the end of a pipeline. Only a picture has a size.
struct Sample {
    Bytes bytes;
    int width = 0;
    int height = 0;

    template <class Value>
    std::span<const Value> As() const {
        return {reinterpret_cast<const Value*>(bytes.data()), bytes.size() / sizeof(Value)};
    }
};

/// A GStreamer pipeline whose elements go by their names. Making one may take seconds, as the first of all starts
/// GStreamer, and destroying one waits for its threads: keep both off the main thread.
class Pipeline {
public:
    /// The end of a description, to be followed by "name=...", for `OnSample`.
    static constexpr char kOutlet[] = "appsink sync=false async=false enable-last-sample=false";
    /// The start of one, for `Push`. What is pushed is stamped with the time, and the oldest is dropped in a jam.
    static constexpr char kInlet[] = "appsrc is-live=true format=time do-timestamp=true leaky-type=downstream";

    /// The description is a language of its own, so text from outside goes in through `Set` only.
    /// Throws when an element is not installed.
    explicit Pipeline(const std::string& description);
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    void Set(const char* element, const char* property, const std::string& value);

    // Handlers are given before `Play`, and run on the pipeline's threads until `Stop` returns.
    void OnSample(const char* outlet, std::function<void(const Sample&)> handler);
    void OnReport(std::function<void(const _GstStructure&)> handler);

    void Play();
    void Stop();

    void Push(const char* inlet, Bytes bytes);
    /// Pushes RGBA, top row first.
    void PushPicture(const char* inlet, const Sample& picture);

    /// The first error, if there has been one. It may quote whatever was `Set`.
    std::optional<std::string> Failure() const;

    _GstElement* Element(const char* name) const;

private:
    void Fail(std::string reason);
    void WatchBus();

    _GstElement* pipeline;
    std::list<std::function<void(const Sample&)>> sampleHandlers;
    std::function<void(const _GstStructure&)> reportHandler;
    mutable std::mutex mutex;
    std::optional<std::string> failure;
};

}  // namespace vandoria::rtc

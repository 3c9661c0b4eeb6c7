#include "platform/rtc/capture/FaceTracker.h"

#include <algorithm>
#include <cmath>

#include <gst/gst.h>

#include "platform/base/Log.h"
#include "platform/rtc/capture/CameraFeed.h"

namespace vandoria::rtc {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr std::chrono::milliseconds kLookInterval{100};

Face FaceIn(const GstStructure* box) {
    const auto share = [box](const char* field, int whole) {
        guint pixels = 0;
        gst_structure_get_uint(box, field, &pixels);
        return static_cast<float>(pixels) / static_cast<float>(whole);
    };
    return {0, share("x", kWidth), share("y", kHeight), share("width", kWidth), share("height", kHeight)};
}

std::vector<Face> FacesIn(const GValue* boxes) {
    std::vector<Face> faces;
    for (guint i = 0; i < gst_value_list_get_size(boxes); ++i) {
        faces.push_back(FaceIn(gst_value_get_structure(gst_value_list_get_value(boxes, i))));
    }
    return faces;
}

bool AreClose(const Face& a, const Face& b) {
    return std::abs(a.x - b.x) < a.width / 2 && std::abs(a.y - b.y) < a.height / 2;
}

}  // namespace

struct FaceTracker::Sightings {
    void Follow(std::vector<Face> seen) {
        const std::scoped_lock lock(mutex);
        for (Face& face : seen) {
            const auto known = std::ranges::find_if(faces, [&](const Face& other) { return AreClose(other, face); });
            face.id = known == faces.end() ? ++lastId : known->id;
            if (known != faces.end()) faces.erase(known);
        }
        faces = std::move(seen);
    }

    void Watch(const CameraFeed& camera, const std::stop_token& stop) {
        Pipeline detector(
            fmt::format("{} name=pictures max-buffers=1 max-bytes=0 ! videoconvert ! videoscale add-borders=false ! "
                        "video/x-raw,width={},height={} ! facedetect display=false updates=every_frame ! fakesink "
                        "sync=false async=false",
                        Pipeline::kInlet, kWidth, kHeight));
        detector.OnReport([this](const GstStructure& report) {
            if (const GValue* boxes = gst_structure_get_value(&report, "faces")) Follow(FacesIn(boxes));
        });
        detector.Play();

        for (Texture picture; Rest(stop, kLookInterval);) {
            if (const auto failure = detector.Failure()) return Log::Warning("Face tracking has ended: {}", *failure);
            if (camera.Draw(picture)) detector.PushPicture("pictures", PictureOf(picture));
        }
    }

    std::mutex mutex;
    std::vector<Face> faces;
    int lastId = 0;
};

FaceTracker::FaceTracker(MediaSystem& system, const std::string& camera)
    : sightings(std::make_shared<Sightings>()),
      job(system.Start([sightings = sightings, feed = system.ShareCamera(camera, kWidth, kHeight)](auto stop) {
          sightings->Watch(*feed, stop);
      })) {}

std::vector<Face> FaceTracker::Faces() const {
    const std::scoped_lock lock(sightings->mutex);
    return sightings->faces;
}

}  // namespace vandoria::rtc

/*
 * Looks for faces in a shared camera feed and keeps the latest boxes, with ids that carry over
 * from one look to the next. The job runs Watch, which passes each new picture to FacesIn and the
 * result to Follow; Faces hands out a copy. The job and the tracker share the Sightings, whose
 * mutex guards the boxes.
 */
#include "platform/rtc/capture/FaceTracker.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include "platform/base/Log.h"
#include "platform/rtc/capture/CameraFeed.h"

namespace vandoria::rtc {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr std::chrono::milliseconds kLookInterval{100};

/// Frontal faces only: the tracker wants a face's box, and nothing within it.
constexpr char kFaceCascade[] = "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
constexpr double kScaleStep = 1.25;
constexpr int kNeighbours = 3;
constexpr int kSmallestFace = 30;

std::vector<Face> FacesIn(cv::CascadeClassifier& cascade, Texture& picture) {
    // Wraps the pixels without copying them, so the picture must outlive it.
    const cv::Mat rgba(picture.height, picture.width, CV_8UC4, picture.pixels.data());
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    // Spreads the contrast, which helps the classifier with dim pictures.
    cv::equalizeHist(grey, grey);
    std::vector<cv::Rect> boxes;
    cascade.detectMultiScale(grey, boxes, kScaleStep, kNeighbours, 0, cv::Size(kSmallestFace, kSmallestFace));

    std::vector<Face> faces;
    const auto share = [](int pixels, int whole) { return static_cast<float>(pixels) / static_cast<float>(whole); };
    for (const cv::Rect& box : boxes) {
        // The id stays 0 until Follow gives one. A box at pixel 80 of a width of 320 starts at
        // 0.25.
        faces.push_back({0, share(box.x, picture.width), share(box.y, picture.height), share(box.width, picture.width),
                         share(box.height, picture.height)});
    }
    return faces;
}

bool AreClose(const Face& a, const Face& b) {
    // For a face 0.2 wide, a move of 0.09 sideways is still the same face and one of 0.12 is
    // another.
    return std::abs(a.x - b.x) < a.width / 2 && std::abs(a.y - b.y) < a.height / 2;
}

}  // namespace

struct FaceTracker::Sightings {
    void Follow(std::vector<Face> seen) {
        const std::scoped_lock lock(mutex);
        for (Face& face : seen) {
            const auto known = std::ranges::find_if(faces, [&](const Face& other) { return AreClose(other, face); });
            face.id = known == faces.end() ? ++lastId : known->id;
            // A known face passes its id on only once, so two boxes near it cannot both take it.
            if (known != faces.end()) faces.erase(known);
        }
        // Faces not seen this time are forgotten, and get a new id if they return.
        faces = std::move(seen);
    }

    void Watch(const CameraFeed& camera, const std::stop_token& stop) {
        cv::CascadeClassifier cascade;
        if (!cascade.load(kFaceCascade))
            return Log::Warning("Faces cannot be tracked: {} cannot be read", kFaceCascade);

        for (Texture picture; Rest(stop, kLookInterval);) {
            // Without a new picture the earlier faces stand. The size is checked because the
            // matrix reads four bytes for each pixel.
            if (!camera.Draw(picture) || picture.pixels.size() < size_t(picture.width) * picture.height * 4) continue;
            try {
                Follow(FacesIn(cascade, picture));
            } catch (const cv::Exception& error) {
                return Log::Warning("Face tracking has ended: {}", error.what());
            }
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

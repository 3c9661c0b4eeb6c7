#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/rtc/capture/MediaSystem.h"

namespace vandoria::rtc {

/// A box in shares of the picture's size, from its top left corner.
struct Face {
    /// Stays the same for as long as the face is followed.
    int id = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Follows the faces in a camera's picture, ten times a second, on a thread of its own. OpenCV's classifier of frontal
/// faces does the looking.
class FaceTracker {
public:
    /// An empty name means the first camera.
    explicit FaceTracker(MediaSystem& system, const std::string& camera = {});

    std::vector<Face> Faces() const;

private:
    struct Sightings;
    std::shared_ptr<Sightings> sightings;
    Job job;
};

}  // namespace vandoria::rtc

#pragma once

#include <span>

#include "platform/device/phone/PhoneRecords.h"

namespace vandoria::device {

/// Where the camera is: the device node of one that can give JPEG frames, or a picture file that stands in for it.
struct CameraSource {
    std::string path = "/dev/video0";
};

/// The viewfinder of the photo sheet. The camera is on for as long as this lives.
class StillCamera {
public:
    explicit StillCamera(const CameraSource& source);
    StillCamera(const StillCamera&) = delete;
    StillCamera& operator=(const StillCamera&) = delete;
    ~StillCamera();

    /// Takes in the camera's next frame, without waiting. Tells whether `Latest` has changed.
    bool Refresh();
    /// Empty until the camera has given a frame, and so for good where there is none.
    const ImageData& Latest() const { return latest; }

private:
    bool StartStreaming();

    int device = -1;
    std::span<char> buffer;
    ImageData latest;
    bool isNew = false;
};

}  // namespace vandoria::device

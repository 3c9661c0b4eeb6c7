/*
 * Supplies still pictures from a regular file, read once, or from a V4L2 device that streams JPEG
 * frames into a single memory-mapped buffer. The constructor picks the source; `Refresh` then
 * copies a filled buffer into `latest` and queues it again for the driver. An empty `buffer` means
 * that nothing was mapped, and `Refresh` then leaves the device alone.
 */
#include "platform/device/phone/StillCamera.h"

#include <filesystem>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vandoria::device {
namespace {

constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 480;

v4l2_buffer TheBuffer() {
    return {.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
}

}  // namespace

StillCamera::StillCamera(const CameraSource& source) {
    if (std::error_code ignored; std::filesystem::is_regular_file(source.path, ignored)) {
        latest = ReadFile(source.path).value_or("");
        isNew = true;
        return;
    }
    // With `O_NONBLOCK`, taking a frame fails at once when none is ready, so `Refresh` never holds
    // up its caller.
    device = open(source.path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (device < 0 || !StartStreaming()) Log::Warning("{} is not a camera that gives JPEG frames", source.path);
}

StillCamera::~StillCamera() {
    if (!buffer.empty()) munmap(buffer.data(), buffer.size());
    if (device >= 0) close(device);
}

bool StillCamera::StartStreaming() {
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix = {.width = kWidth, .height = kHeight, .pixelformat = V4L2_PIX_FMT_MJPEG};
    // A driver may succeed yet put in a format of its own choice, so the pixel format is checked
    // again afterwards.
    if (ioctl(device, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_MJPEG) return false;

    v4l2_requestbuffers request{.count = 1, .type = format.type, .memory = V4L2_MEMORY_MMAP};
    v4l2_buffer frame = TheBuffer();
    if (ioctl(device, VIDIOC_REQBUFS, &request) < 0 || ioctl(device, VIDIOC_QUERYBUF, &frame) < 0) return false;

    void* const memory = mmap(nullptr, frame.length, PROT_READ, MAP_SHARED, device, frame.m.offset);
    if (memory == MAP_FAILED) return false;
    buffer = {static_cast<char*>(memory), frame.length};
    return ioctl(device, VIDIOC_QBUF, &frame) == 0 && ioctl(device, VIDIOC_STREAMON, &format.type) == 0;
}

bool StillCamera::Refresh() {
    v4l2_buffer frame = TheBuffer();
    // `isNew` is set only for a picture file: the first call returns true, later ones false.
    if (buffer.empty() || ioctl(device, VIDIOC_DQBUF, &frame) < 0) return std::exchange(isNew, false);
    latest.assign(buffer.data(), std::min<size_t>(frame.bytesused, buffer.size()));
    // Queued only after the copy, since the driver may then overwrite the buffer.
    ioctl(device, VIDIOC_QBUF, &frame);
    return true;
}

}  // namespace vandoria::device

/*
 * Copies the game's finished mix, block by block, from the mixer into the stream's sound queue.
 * OnFirstFrame adds a tap that runs the read callback for each block; the callback finds the
 * capture through its pinned handle, and Capture passes the block to Queue. Blocks arrive on the
 * mixing thread while the queue is set on the main thread, so the tap goes in last and comes out
 * first, and a mutex guards the queue pointer.
 */
#include "media/stream/FMODDspCapture.h"

#include <algorithm>

#include "media/stream/SoundQueue.h"
#include "platform/audio/Samples.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace {

struct CaptureInstance {
    Ref<FMODDspCapture> capture;
};

/// The finished mix of one block as the middleware hands it to a capture step: interleaved, with a place to write to.
audio::Mixer::Tap MakeReadCallback(void* userData) {
    std::vector<float> input;
    std::vector<float> output;
    // The buffers live in the closure, so their memory can be used again from block to block.
    // Frames (a, b), (c, d) are laid out as a, b, c, d. What the callback writes to output ends
    // here, because the block itself is read-only.
    return [userData, input, output](std::span<const audio::StereoFrame> block) mutable {
        input.resize(block.size() * 2);
        output.resize(input.size());
        for (size_t i = 0; i < block.size(); ++i) {
            input[2 * i] = block[i].left;
            input[2 * i + 1] = block[i].right;
        }
        FMODDspCapture::CaptureDSPReadCallback(userData, input.data(), output.data(),
                                               static_cast<unsigned int>(block.size()), 2, 2);
    };
}

}  // namespace

Ref<FMODDspCapture>& FMODDspCapture::instance() {
    return Static<CaptureInstance>().capture;
}

void FMODDspCapture::OnCreate() {
    // A second capture removes itself without registering. The unset flag then keeps OnFirstFrame
    // from adding a tap and OnDestroy from clearing the other capture's entry.
    if (instance() && instance().Get() != this) return Object().Destroy();
    instance() = this;
    registered = true;
    Object().MakePersistent();
}

void FMODDspCapture::OnFirstFrame() {
    if (!registered) return;
    // Buffer, handle and callback are made ready before AddTap, since the mixing thread may call
    // in from that moment. The buffer holds eight channels of one block, four times what a stereo
    // block of that length needs.
    mBufferLength = static_cast<unsigned int>(audio::kBlockFrames);
    mDataBuffer.assign(static_cast<size_t>(kMaxChannels) * mBufferLength, 0.0f);
    mObjHandle = PinnedHandle<FMODDspCapture*>(this);
    mReadCallback = MakeReadCallback(mObjHandle.UserData());
    audio::Mixer* const master = FindService<audio::Mixer>();
    if (!master) return;
    mCaptureDSP = master->AddTap(mReadCallback);
}

void FMODDspCapture::OnDestroy() {
    // Once the tap is gone, the mixing thread no longer reads the handle.
    mCaptureDSP.reset();
    mObjHandle.Free();
    // A newer capture may be registered already.
    if (registered && instance().Get() == this) instance() = {};
}

void FMODDspCapture::SetSampleQueue(std::shared_ptr<SoundQueue> queue) {
    const std::scoped_lock lock(queueMutex);
    gameQueue = std::move(queue);
}

// Gives the mixing thread its own share of the queue, which therefore outlives the block in
// progress even if SetSampleQueue replaces it meanwhile. This lock is released before Queue takes
// the one inside the queue, so the two aren't held together.
std::shared_ptr<SoundQueue> FMODDspCapture::TakeQueue() {
    const std::scoped_lock lock(queueMutex);
    return gameQueue;
}

int FMODDspCapture::CaptureDSPReadCallback(void* dspState, const float* inbuffer, float* outbuffer, unsigned int length,
                                           int inchannels, int /*outchannels*/) {
    if (!dspState || inchannels <= 0) return 0;
    FMODDspCapture* const capture = PinnedHandle<FMODDspCapture*>::Target(dspState);
    capture->Capture(inbuffer, outbuffer, length, inchannels);
    return 0;
}

void FMODDspCapture::Capture(const float* inbuffer, float* outbuffer, unsigned int length, int inchannels) {
    mChannels = inchannels;
    const size_t values = static_cast<size_t>(length) * static_cast<size_t>(inchannels);
    // A block wider or longer than the buffer goes straight through, and is still heard on the stream.
    if (values > mDataBuffer.size()) {
        Queue(inbuffer, length, inchannels);
        std::copy_n(inbuffer, values, outbuffer);
        return;
    }
    std::copy_n(inbuffer, values, mDataBuffer.begin());
    Queue(mDataBuffer.data(), length, inchannels);
    std::copy_n(mDataBuffer.begin(), values, outbuffer);
}

void FMODDspCapture::Queue(const float* block, unsigned int length, int inchannels) {
    const std::shared_ptr<SoundQueue> queue = TakeQueue();
    if (!queue) return;
    const std::scoped_lock lock(queue->mutex);
    // The limit is tested before the block is added: a queue of exactly 4800 values still takes it
    // and may grow past the limit, and the next block then empties the queue first. A reader that
    // has fallen behind thus loses old sound instead of lagging further and further.
    if (queue->values.size() > MAX_QUEUE_SIZE) queue->values.clear();
    // A mono frame has no second value, so values[1] would read into the next frame or past the
    // end of the block.
    if (inchannels < 2) return;
    for (unsigned int frame = 0; frame < length; ++frame) {
        const float* const values = block + static_cast<size_t>(frame) * static_cast<size_t>(inchannels);
        queue->values.push_back(values[0]);
        queue->values.push_back(values[1]);
    }
}

}  // namespace vandoria

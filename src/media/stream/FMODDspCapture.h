#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "media/client/PinnedHandle.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

struct SoundQueue;

/// Takes the game's finished mix at the head of the master bus, and queues its channels 0 and 1 for the live stream,
/// leaving the mix to pass unchanged. The stream makes one for each start and destroys it on the end.
class FMODDspCapture : public Component {
public:
    static constexpr size_t MAX_QUEUE_SIZE = 4800;
    /// The widest block that is copied whole; a wider one passes straight through.
    static constexpr int kMaxChannels = 8;

    /// The middleware's read callback, on the mixing thread. `dspState` is the capture's user data; `length` counts
    /// frames. Always 0 (OK).
    static int CaptureDSPReadCallback(void* dspState, const float* inbuffer, float* outbuffer, unsigned int length,
                                      int inchannels, int outchannels);

    /// None stops the queueing from the next block on.
    void SetSampleQueue(std::shared_ptr<SoundQueue> queue);

    /// The live capture, cleared at once by the stream that ends it.
    static Ref<FMODDspCapture>& instance();
    /// The middleware's user data for this capture; none before its first frame.
    void* UserData() const { return mObjHandle.UserData(); }
    int Channels() const { return mChannels; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Capture(const float* inbuffer, float* outbuffer, unsigned int length, int inchannels);
    void Queue(const float* inbuffer, unsigned int length, int inchannels);
    std::shared_ptr<SoundQueue> TakeQueue();

    /// The tap on the master bus: its attachment is the DSP, its callback the read callback.
    audio::Mixer::Tap mReadCallback;
    audio::Attachment mCaptureDSP;
    std::vector<float> mDataBuffer;
    PinnedHandle<FMODDspCapture*> mObjHandle;
    unsigned int mBufferLength = 0;
    int mChannels = 0;
    /// Set on the main thread and read once a block on the mixing thread.
    std::mutex queueMutex;
    std::shared_ptr<SoundQueue> gameQueue;
    bool registered = false;
};

}  // namespace vandoria

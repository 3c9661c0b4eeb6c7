#pragma once

#include <cstdint>

// The native interface of the SFU client, as the game's `Sora` expects it: plain functions over `rtc::Connection`.
//
// A client handle is pointer-sized and zero when there is none. Texts are zero-terminated UTF-8, and a null text reads
// as empty. A texture pointer is the address of a `vandoria::Texture`. Every callback gets back, last, the user data
// that was registered with it. The library works with the running engine's `rtc::MediaSystem`, and connects with the
// ticket of its `online::BackendClient`.
//
// What callers may rely on:
// - The add-track, remove-track and notify callbacks come only from within `sora_dispatch_events`, on the thread that
//   calls it, and may destroy the client there.
// - Track ids are unique in the process, as the texture update names no client. Only video has tracks, and one's own
//   is added first.
// - Notify carries what the peer sent with `sora_send_data_channel_message`.
// - The received-audio callback comes on the library's audio thread, with mono at 48 kHz, and only with app audio
//   output. Once `sora_set_on_handle_audio` or `sora_destroy` has returned, the callback registered before it is not
//   running and never runs again.
// - A stats request is answered exactly once: in a later `sora_dispatch_events`, or else by `sora_destroy`, on the
//   thread that calls it.
// - The device callbacks come synchronously, once per device, inside the enumeration.
// - The render and texture-update functions run on the thread that dispatches the events; our renderer draws there.

extern "C" {

struct SoraClient;

using SoraTrackCallback = void (*)(uint32_t trackId, void* userData);
/// `size` counts the bytes before the terminating zero.
using SoraNotifyCallback = void (*)(const char* text, int size, void* userData);
/// `samples` counts the values of one channel.
using SoraHandleAudioCallback = void (*)(const int16_t* buffer, int samples, int channels, void* userData);
using SoraStatsCallback = void (*)(const char* json, int size, void* userData);
using SoraDeviceEnumCallback = void (*)(const char* deviceName, const char* uniqueName, void* userData);
/// Takes this frame's picture of the publisher whose event id it is given, if its texture has changed.
using SoraRenderCallback = void (*)(int eventId);
/// Writes the track's latest frame into the texture, which takes the frame's size, bottom row first. A texture that
/// has it already, or a track that is gone, is left as it is.
using SoraTextureUpdateCallback = void (*)(void* texture, uint32_t trackId);

SoraClient* sora_create();
void sora_destroy(SoraClient* client);

// A null callback registers none.
void sora_set_on_add_track(SoraClient* client, SoraTrackCallback callback, void* userData);
void sora_set_on_remove_track(SoraClient* client, SoraTrackCallback callback, void* userData);
void sora_set_on_notify(SoraClient* client, SoraNotifyCallback callback, void* userData);
void sora_set_on_handle_audio(SoraClient* client, SoraHandleAudioCallback callback, void* userData);

void sora_dispatch_events(SoraClient* client);

/// 0 when it starts to connect; the unit's answer, or its absence, shows later in the state. Refused are: settings
/// that cannot work, a role other than "sendonly", "recvonly" and "sendrecv", a video codec other than "VP9", "VP8"
/// and "H264" (which cannot be sent), an audio codec other than "OPUS", a capturer type other than 0 (a device camera)
/// and 1 (the texture, whose `pixels`, top row first, are sent whenever its `revision` has changed), and a connect
/// after one that started. Multistream and the audio devices change nothing, and the engine's version is not read.
int sora_connect(SoraClient* client, const char* engineVersion, const char* signalingUrl, const char* channelId,
                 const char* metadata, const char* role, int multistream, int capturerType, void* texture,
                 const char* videoCapturerDevice, int videoWidth, int videoHeight, const char* videoCodec,
                 int videoBitrate, int appAudioInput, int appAudioOutput, const char* audioRecordingDevice,
                 const char* audioPlayoutDevice, const char* audioCodec, int audioBitrate, int audioOnly);

SoraRenderCallback sora_get_render_callback();
int sora_get_render_callback_event_id(SoraClient* client);
SoraTextureUpdateCallback sora_get_texture_update_callback();

/// Interleaved stereo at 48 kHz, for app audio input: `offset` counts values, and `samples` frames.
void sora_process_audio(SoraClient* client, const float* data, int offset, int samples);
void sora_get_stats(SoraClient* client, SoraStatsCallback callback, void* userData);
/// Non-zero when it is on its way: the connection is up and the text not too long.
int sora_send_data_channel_message(SoraClient* client, const char* text);

// Non-zero on success.
int sora_device_enum_video_capturer(SoraDeviceEnumCallback callback, void* userData);
int sora_device_enum_audio_recording(SoraDeviceEnumCallback callback, void* userData);
int sora_device_enum_audio_playout(SoraDeviceEnumCallback callback, void* userData);

int sora_is_h264_supported();

}  // extern "C"

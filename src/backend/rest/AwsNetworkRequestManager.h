#pragma once

#include "media/streaming/SoraStreamType.h"
#include "platform/engine/Texture.h"
#include "platform/online/http/HttpMessages.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// The client of the game's REST service: contacts, profile pictures and stream sources. Use it after the login.
/// A failure is logged and not retried. Either callback may be empty.
class AwsNetworkRequestManager : public VMSingleton<AwsNetworkRequestManager> {
public:
    /// Gets the text of the reply.
    using Success = Callback<const std::string&>;
    using Failure = Callback<>;

    /// `payload` is the address book, as JSON text.
    void Contacts(std::string payload, Success onSuccess, Failure onError = {});

    void AntMedia_CreateStreamSource(SoraStreamType streamType, const std::string& desc, Success onSuccess,
                                     Failure onError);
    void AntMedia_GetBroadcastObject(SoraStreamType streamType, const std::string& id, Success onSuccess,
                                     Failure onError);
    void AntMedia_StartStreamingSession(SoraStreamType streamType, const std::string& id, Success onSuccess,
                                        Failure onError);
    void AntMedia_StopStreamingSession(SoraStreamType streamType, const std::string& id, Success onSuccess,
                                       Failure onError);
    void AntMedia_DeleteStream(SoraStreamType streamType, const std::string& id, Success onSuccess, Failure onError);
    void AntMedia_AddRtmpSource(SoraStreamType streamType, const std::string& id, const std::string& rtmpUrl,
                                Success onSuccess, Failure onError);

    /// These two succeed with the picture's address.
    void UploadAvatar(TexturePtr texture2D, Success onSuccess, Failure onError = {});
    Task GetAvatar(std::string id, Success onSuccess, Failure onError = {});

    /// Asks for a path without the player's ticket.
    Task GetRequest(std::string url, Success onSuccess, Failure onError = {});

    /// Empty for the service beside the backend. The title data "AwsURL" replaces it for good.
    std::string BASE_URL;

private:
    void OnAwake() override { isPersistent = true; }

    Task PostRequest(std::string url, std::string payload, Success onSuccess, Failure onError);
    Task UploadImage(TexturePtr texture, Success onSuccess, Failure onError);
    online::HttpRequest RequestFor(std::string method, const std::string& path);
};

}  // namespace vandoria

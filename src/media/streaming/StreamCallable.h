#pragma once

#include <string>

#include "media/streaming/SoraStreamType.h"
#include "media/streaming/StreamServices.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// The connector of one platform on the stream set-up page: it asks `StreamServiceManager` for the platform's token
/// or ingest address, and raises what comes back. Its controls and handlers are bound in the scene.
class StreamCallable : public Component {
public:
    StreamServices serviceType = StreamServices::NONE;
    SoraStreamType streamType = SoraStreamType::liveApp;
    /// Set only by the connector: a non-empty token has come.
    bool isTokenRetrieved = false;
    Event<const std::string&> streamingTokenRetrieved;
    Event<const std::string&> rtmpUrlRetrieved;

    void GetStreamingToken();
    void GetRtmpUrl();
    void CreateStreamSource();
    void UpdateStreamInfo();
    /// Whether the game has what the platform issued to it; the page says so when it has not.
    bool IsPlatformSetUp() const;

    /// Texts of the connection-error pop-up.
    static constexpr char kErrorTitle[] = "LocalizationI2/OOPS!!";
    static constexpr char kErrorDescription[] =
        "LocalizationI2/Something went wrong during the connection of this streaming service, please try again later!";

protected:
    void Update() override;

private:
    void OnTokenRetrieved(const std::string& token);
    void OnRtmpUrlRetrieved(const std::string& rtmpUrl);
    void ShowConnectionError();
};

}  // namespace vandoria

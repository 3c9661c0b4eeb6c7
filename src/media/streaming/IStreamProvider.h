#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace vandoria {

/// A streaming platform: it links the player's account and tells where the media server is to send the stream.
class IStreamProvider {
public:
    using OnText = Callback<const std::string&>;
    using OnFailure = Callback<>;

    virtual ~IStreamProvider() = default;

    /// Links the player's account, and yields the platform's token for streaming.
    virtual void GetStreamToken(OnText onSuccess, OnFailure onError) = 0;
    /// Yields the ingest address, with its stream key, to which the media server restreams.
    virtual void GetRtmpUrl(OnText onSuccess, OnFailure onError) = 0;
    /// Pushes the stream's game and title to the platform.
    virtual void UpdateStreamInformation(const std::string& gameName, const std::string& description) = 0;

    /// Whether the game has what the platform issued to it. Without it every request fails at once, and the log says
    /// that the platform is not set up.
    virtual bool IsSetUp() const = 0;

    /// So that a `Ref` can be held to a provider: that of the component that implements it.
    virtual Lifetime Life() const = 0;
};

}  // namespace vandoria

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "media/chat/DeviceFamily.h"
#include "platform/engine/ScreenOrientation.h"
#include "platform/engine/Texture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"
#include "platform/ui/Geometry.h"

namespace vandoria {

class Image;
class Rect;
class UIImageFitter;

/// A player's tile on the match screens, on the object of an image fitter. In a random match it shows the player's
/// avatar, or the bot's that the match client hands it; in any other match the video chat's camera picture of that
/// player, turned upright. Until there is something to show, its placeholder shows and pulses.
///
/// A private match's tile looks for the chat's picture a second after it is enabled and then every second, shows it
/// in the call that finds it, and from then on refreshes it every 30 seconds; when the chat's tile goes, it looks
/// every second again.
class VideoChatChannel : public Component {
public:
    /// Through which the chat draws its tracks, bottom row first.
    static constexpr Area kFlippedUv{{0, 0}, {1, -1}};
    static constexpr Area kUprightUv{{0, 0}, {1, 1}};

    /// The tile's turn, as Euler angles in degrees, for a camera on a phone of that family and a screen turned so;
    /// none leaves it as it is.
    static std::optional<Vec3> CameraTurn(ScreenOrientation orientation, DeviceFamily family);

    /// An empty id only marks the request as no longer pending.
    void RetrieveFromPlayfabID(const std::string& playfabid);
    /// Shows a picture; in a private match it only flips the tile's rectangle.
    void OnImageRetrieved(bool success, TexturePtr texture);
    /// For the match client's `updatePlayer`.
    void OnPlayerUpdate(const std::string& playfabID, const std::string& nickname, const std::string& squadID,
                        bool islocal);
    void CallRefreshCam();
    void RefreshCam();
    /// The chat's tile of the local camera or the peer's; none without a chat, or while that tile is being destroyed.
    static Image* FindSoraCamImage(bool isLocal);
    /// Fetches a web picture through the texture cache, unless a fetch is pending.
    void PlayfabImagePicture(const std::string& imageurl);
    void StartAnimation();
    void StopAnimation();

    // Set on the object.
    bool isLocal = false;
    bool isRandom = false;
    Ref<Rect> unknown;
    Ref<Image> startingText;

    /// Reads as none once that tile is being destroyed.
    Ref<Image> soraFoundImage;
    Tween unknownTween;
    float animationForce = -0.1f;
    float animationDuration = 0.25f;
    /// The fitter of this object, taken when it is created.
    Ref<UIImageFitter> uiFitter;
    TaskHandle fetchCO;
    bool remoteRetrieved = false;
    bool requestingremote = false;
    bool isFetching = false;
    ScreenOrientation oldScreenOrientation = ScreenOrientation::LandscapeLeft;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task FetchRemote();
    Task RefreshCamRepeatedly();

    /// The found chat tile, unless it is being destroyed.
    Image* FoundImage() const;
    /// In a private match, while no chat tile is found.
    bool IsSearching() const;
    /// This tile's object, or one above it, is being destroyed.
    bool IsGone() const;
    /// Stops showing a chat picture that has gone with its tile.
    void DropLostPicture();

    bool tweenMade = false;
    TaskHandle refreshCO;
    /// The chat's texture on show, to tell it from a picture.
    std::weak_ptr<Texture> chatTexture;
};

}  // namespace vandoria

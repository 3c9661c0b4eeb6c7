#pragma once

#include <string>
#include <vector>

#include "shell/pages/Page.h"

namespace vandoria {

class Image;
class Selectable;
class StreamCallable;
class Text;
class TextEntry;

/// Where a player gets a live stream ready: he connects his streaming platforms, gives the stream a title, may share
/// his link, and starts. The page walks through a row of sub-pages, one shown at a time.
class SocialNetworksPage : public Page {
public:
    void Show() override;

    void OnTwitchClick();
    void OnYoutubeClick();
    void OnFacebookClick();
    void OnDescriptionChanged(const std::string& description);
    void TwitchConnected(const std::string& token);
    void YoutubeConnected();
    void FacebookConnected();
    void TwitchRetrievedRTMP(const std::string& url);
    /// Goes on to that sub-page: the title page needs a title, every other one a connected platform.
    void ContinueClick(int pageID);
    void BackButtonClick();
    void StartStreaming();
    void Skip();
    void CopyToClipboard();

    Ref<Image> checkboxtwitch;
    Ref<Image> checkboxFB;
    Ref<Image> checkboxYoutube;
    Ref<StreamCallable> twitchStream;
    Ref<StreamCallable> fbStream;
    Ref<StreamCallable> ytStream;
    std::vector<Ref<SceneObject>> subpages;
    /// The connectors on the sub-page shown when the page was last shown.
    std::vector<Ref<StreamCallable>> Callables;
    Ref<Text> firstlink;
    Ref<Text> secondlink;
    Ref<TextEntry> streamingdescription;
    /// Said on a connector whose platform the game has no settings for.
    Ref<SceneObject> twitchNotSetUp;
    Ref<SceneObject> youtubeNotSetUp;
    /// Usable once a platform is connected.
    Ref<Selectable> continueToTitle;

private:
    void Update() override;
    void ShowLinks(const std::string& link);
    void ShowSubpage(int index);
    StreamCallable* FirstConnected() const;
};

}  // namespace vandoria

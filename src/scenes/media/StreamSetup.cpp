/*
 * Builds the page that takes a player from linking a platform to going live, in three steps that
 * each fill the same page. A step is a centred panel with its own actions, and it joins the page's
 * list of sub-pages as it is built. The widgets hold no logic of their own: clicks, typed text and
 * the connectors' results go to the page's methods, and the page keeps references to the parts it
 * works with later. The steps have to be built in the order in which the player passes through
 * them.
 */
#include "media/setup/SocialNetworksPage.h"
#include "media/streaming/StreamCallable.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/media/MediaScenes.h"

namespace vandoria {

using namespace Theme;

namespace {

using Setup = SocialNetworksPage;

// All that differs between the two tiles. The click handler is a pointer to a member of the page,
// so one AddConnector can serve both platforms.
struct Platform {
    const char* name;
    const char* label;
    StreamServices service;
    Colour colour;
    void (Setup::*connect)();
};

constexpr Platform kTwitch{"ConnectTwitch", "Twitch", StreamServices::TWITCH, Rgb(0x7B4FE8), &Setup::OnTwitchClick};
constexpr Platform kYoutube{"ConnectYoutube", "YouTube", StreamServices::YOUTUBE, kAlarm, &Setup::OnYoutubeClick};

/// A sub-page: a panel with its words, and its own actions at the bottom right.
struct Step {
    Box root;
    Piece<Shape> panel;
    Box actions;
};

Step AddStep(const PageBuilder<Setup>& page, const char* name, std::string headline, std::string sentence) {
    const Box root = page.Child(name).Fill();
    // The position in this list is the step's number: Platforms is 0, Title is 1 and Share is 2.
    // The Continue buttons pass 1 and 2 to ContinueClick, so a step added or moved means changing
    // those numbers too.
    page->subpages.push_back(&root.Object());
    const Piece<Shape> panel =
        Node(root).Panel().Width(1280).At(Anchor::kCentre, {0, 24}).AsColumn({.padding = 56, .gap = 32});
    panel.Headline(std::move(headline), 60);
    panel.Sentence(std::move(sentence), 36, kSoftText);
    return {root, panel, PageParts::Actions(root)};
}

/// A tile that links the player's account on that platform, with the mark that shows it is linked.
Ref<StreamCallable> AddConnector(const PageBuilder<Setup>& page, const Node& row, const Platform& platform,
                                 Ref<Image>& mark, Ref<SceneObject>& notSetUp) {
    // The tile's parts reach the page by two ways: the tick and the note through the reference
    // parameters, the connector as the result.
    const Piece<ButtonExt> tile = row.Tile(platform.name, Key(platform.colour, 40)).Size(440, 256);
    tile.OnClick(page, platform.connect);
    tile.Icon(Icons::kVideo, 88).Size(160, 104).At(Anchor::kTop, {0, -28});
    tile.Headline(Term("Connect") + " " + platform.label, 40).Literal().Size(400, 56).At(Anchor::kBottom, {0, 56});
    const Piece<Text> note = tile.Sentence(Term("Not set up on this device"), 28, kSoftText).Size(400, 36);
    note.At(Anchor::kBottom, {0, 16});
    notSetUp = &note.Object();
    const Piece<Image> check = tile.Picture(Art("icons/yes")).Size(80, 80).At(Anchor::kTopRight, {-12, -12});
    // Hidden from the start, as no account is linked while the page is being built.
    check.Object().SetActive(false);
    mark = check;

    // The connector sits on the tile's own object and carries the platform's service type, which
    // tells the two otherwise equal connectors apart.
    const Piece<StreamCallable> connector = tile.With<StreamCallable>();
    connector->serviceType = platform.service;
    connector->streamType = SoraStreamType::liveApp;
    return connector;
}

void BuildPlatformStep(const PageBuilder<Setup>& page) {
    const Step step =
        AddStep(page, "Platforms", Term("Stream your match"), Term("Connect the platform that your fans watch."));
    const Box row = step.panel.Row({.gap = 48, .justify = Align::Centre}).Height(256);
    page->twitchStream = AddConnector(page, row, kTwitch, page->checkboxtwitch, page->twitchNotSetUp);
    page->ytStream = AddConnector(page, row, kYoutube, page->checkboxYoutube, page->youtubeNotSetUp);
    // These listeners need the connectors assigned just above. Twitch reports to the page twice,
    // once for its token and once for its stream address, while YouTube reports only its token
    // here.
    page->twitchStream->streamingTokenRetrieved.Add(&*page, &Setup::TwitchConnected);
    page->twitchStream->rtmpUrlRetrieved.Add(&*page, &Setup::TwitchRetrievedRTMP);
    // YoutubeConnected takes no argument, so the lambda drops the token that the event hands over.
    page->ytStream->streamingTokenRetrieved.Add(&*page,
                                                [setup = &*page](const std::string&) { setup->YoutubeConnected(); });
    step.actions.SecondaryButton("SkipStream", Term("Not now"), kRaised).OnClick(page, &Setup::Skip);
    const Piece<ButtonExt> next = step.actions.PrimaryButton("ContinueToTitle", Term("Continue"));
    // The page keeps this button, unlike the Continue button of the title step. The 1 is the place
    // of the Title step in the list of sub-pages.
    page->continueToTitle = next.OnClick(page, &Setup::ContinueClick, 1);
}

void BuildTitleStep(const PageBuilder<Setup>& page) {
    const Step step = AddStep(page, "Title", Term("Name your stream"), Term("Your fans see it first."));
    const Piece<TextEntry> title = step.panel.Entry("StreamTitle", Term("Stream title")).GrowX();
    title->onValueChanged.Add(&*page, &Setup::OnDescriptionChanged);
    page->streamingdescription = title;
    page->secondlink = step.panel.Sentence("", 28, kSoftText).Literal().GrowX();
    step.actions.PrimaryButton("ContinueToShare", Term("Continue")).OnClick(page, &Setup::ContinueClick, 2);
}

void BuildShareStep(const PageBuilder<Setup>& page) {
    const Step step =
        AddStep(page, "Share", Term("Bring your friends"), Term("Send them your link to watch and play."));
    const Box well = step.panel.Row({.gap = 24}).GrowX().Height(104);
    page->firstlink = well.Well().GrowX().Height(96).Sentence("", 30).Literal().Fill({24, 0});
    well.SecondaryButton("CopyLink", Term("Copy")).OnClick(page, &Setup::CopyToClipboard);
    step.actions.SecondaryButton("SkipStream", Term("Not now"), kRaised).OnClick(page, &Setup::Skip);
    step.actions.PrimaryButton("StartStreaming", Term("Go live")).OnClick(page, &Setup::StartStreaming);
}

}  // namespace

void BuildStreamSetupPage(const Node& pages) {
    const PageBuilder<Setup> page(pages, "SocialNetworksPage");
    page.Backdrop(Scenery::Night);
    // A callback instead of a page's name, so that the page itself decides what going back means
    // while the player is in the middle of the steps.
    page.Header(Term("Live stream"), Callback<>(&*page, [setup = &*page] { setup->BackButtonClick(); }));
    BuildPlatformStep(page);
    BuildTitleStep(page);
    BuildShareStep(page);
}

}  // namespace vandoria

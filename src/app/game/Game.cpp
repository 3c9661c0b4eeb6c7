/*
 * Builds the game as one object and steps it frame by frame. Construction opens the profile,
 * creates the device, media, network and backend objects, provides them to the engine and
 * registers the scenes. Between frames a caller only queues input; the engine's frame-start event
 * then delivers that input and polls requests, notices, the phone and links, so scenes hear of all
 * these inside a frame. Without a server in the options, the services run in this process and the
 * backend client reaches them by their origin, as it would any other server.
 */
#include "app/game/Game.h"

#include <filesystem>

#include "app/game/MediaLeave.h"
#include "app/game/PushCourier.h"
#include "match/connection/PunManager.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/CredentialStore.h"
#include "platform/device/services/DeepLinks.h"
#include "platform/device/services/Haptics.h"
#include "platform/device/services/LinkInbox.h"
#include "platform/device/services/RedirectListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/online/analytics/AudienceAnalytics.h"
#include "platform/online/analytics/ProgressAnalytics.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/backend/NetworkNotifier.h"
#include "platform/online/http/HttpClient.h"
#include "platform/render/widgets/Fonts.h"
#include "platform/rtc/capture/CallAudio.h"
#include "platform/rtc/capture/MediaSystem.h"
#include "platform/ui/UiSystem.h"
#include "scenes/shell/SceneList.h"
#include "scenes/sounds/GameSoundBank.h"
#include "server/Services.h"

namespace vandoria {
namespace {

// Works on its own copy and returns it, so that the folder, the log and the unique id are ready
// before any later member of Parts is built from the result.
GameOptions OpenProfile(GameOptions options) {
    namespace fs = std::filesystem;
    // True only when the folder was made just now, so a new profile is closed to other users while
    // an existing one keeps the permissions it has.
    if (fs::create_directories(options.profile)) fs::permissions(options.profile, fs::perms::owner_all);
    Log::OpenFile(options.profile + "/vandoria.log");
    // Needed this early because the phone's push token is derived from the id while the members
    // are being initialised.
    options.device.LoadUniqueId(options.profile);
    return options;
}

// Null when the options name a server, and the backend client then uses that address instead.
std::unique_ptr<server::Services> EmbedServices(const GameOptions& options, const GameHost& host) {
    if (!options.server.empty()) return nullptr;
    // They serve this player alone, who shares no leaderboard with anyone, and so believe what he asks for; one relay
    // thread carries his matches.
    return std::make_unique<server::Services>(server::ServiceOptions{.stateFolder = options.profile + "/services",
                                                                     .clock = &host.clock,
                                                                     .seed = host.seed,
                                                                     .grants = {.believeClients = true},
                                                                     .relay = {.threads = 1}});
}

}  // namespace

/// The engine comes after all that it is given, so that it goes first.
struct Game::Parts : Owner {
    Parts(const GameOptions& given, const GameHost& host) : options(OpenProfile(given)), host(host) {
        engine.Provide<device::AddressOpener>(host.addressOpener);
        Provide(options.device, credentials, haptics, deepLinks, mixer, media, callAudio, http, backend, network);
        Provide(rendererData);
        Provide(phone, options.contact, options.title, options.analytics, progressAnalytics, audienceAnalytics);
        Provide(options.streaming);
        deepLinks.launchLink = options.link;
        KeepMediaLeave(media, phone);
        Service<Keyboard>().developmentKeys = options.developmentKeys;
        engine.onFrameStart.Add(this, &Parts::DeliverInput);
        engine.onFrameStart.Add(this, &Parts::PollServices);
    }

    // Registers each argument under its own declared type, in the order given, and that type is
    // what a caller must name in Service to find it.
    template <class... Services>
    void Provide(Services&... services) {
        (engine.Provide<Services>(services), ...);
    }

    void PollServices() {
        http.Poll();
        network.Update(Time::Delta());
        pushCourier.Update(Time::Delta());
        phone.Poll();
        // Links from both sources end in the same event, so its listeners need not know which way
        // a link came.
        for (const std::string& link : linkInbox.Collect()) deepLinks.onActivated(link);
        for (const std::string& link : redirects.Collect()) deepLinks.onActivated(link);
    }

    void DeliverInput() {
        // The queue is emptied before the first delivery. An event queued by a handler therefore
        // waits for the next frame and cannot grow the vector that this loop walks.
        for (const InputEvent& event : std::exchange(input, {})) Deliver(event);
    }

    void Deliver(const InputEvent& event) {
        using enum InputEvent::Kind;
        // The interface has first claim on an event; the keyboard service sees only what it did
        // not take.
        if (!ui.Handle(event)) Service<Keyboard>().Handle(event);
        // Focus and quitting are acted on even when the interface has taken the event.
        if (event.kind == FocusGained || event.kind == FocusLost) engine.SetFocus(event.kind == FocusGained);
        if (event.kind == Quit) engine.RequestQuit();
    }

    // Must stay the first member: members are initialised in the order of declaration, and most of
    // those below read the opened profile from here.
    GameOptions options;
    const GameHost host;
    // Filled by Game::Handle between frames and drained by DeliverInput.
    std::vector<InputEvent> input;

    device::CredentialStore credentials{options.profile};
    device::Haptics haptics;
    device::DeepLinks deepLinks;
    device::LinkInbox linkInbox{options.profile};
    /// The streaming platforms' logins come back to a desktop program at a loopback address.
    device::RedirectListener redirects{{options.streaming.twitch.redirectUri, options.streaming.youtube.redirectUri}};
    device::Phone phone{options.profile, device::PushTokenOf(options.device.uniqueId)};
    audio::Mixer mixer{GameSoundBank()};
    /// With the screen-copy pass, off until a stream switches it on.
    RendererData rendererData{.rendererFeatures = {std::make_shared<ScreenCopyPass>()}};

    // Declared before the backend client, whose initialiser asks it for its origin, and so
    // destroyed after that client. Null when the game plays on another server.
    std::unique_ptr<server::Services> embedded = EmbedServices(options, host);
    rtc::MediaSystem media{options.media, options.trustedCertificates};
    rtc::CallAudio callAudio{media};
    online::HttpClient http{options.trustedCertificates};
    online::BackendClient backend{http, embedded ? embedded->Origin() : options.server};
    // The check runs through the backend client, which therefore has to be declared above.
    online::NetworkNotifier network{[this](Callback<bool> done) { backend.CheckReachable(std::move(done)); }};
    PushCourier pushCourier{backend, phone};
    online::ProgressAnalytics progressAnalytics{{options.profile + "/analytics-progress.jsonl", host.clock}};
    online::AudienceAnalytics audienceAnalytics{{options.profile + "/analytics-audience.jsonl", host.clock}};

    Engine engine{host.clock, host.seed, options.profile + "/preferences.json"};
    // Built when the engine already exists, and destroyed before it.
    UiSystem ui;
};

Game::Game(const GameOptions& options, const GameHost& host) : parts(std::make_unique<Parts>(options, host)) {
    render::Fonts::Install();
    // Gives the interface a size before any scene can be loaded.
    Resize(options.width, options.height);
    RegisterScenes();
}

// Defaulted here and not in the header, because the unique_ptr can delete Parts only where that
// type is complete.
Game::~Game() = default;

void Game::Resize(int width, int height) {
    parts->ui.SetScreenSize({width, height});
}

void Game::Handle(InputEvent event) {
    parts->input.push_back(std::move(event));
}

void Game::RunFrame(float seconds) {
    parts->engine.RunFrame(seconds);
}

bool Game::WantsToQuit() const {
    return parts->engine.QuitRequested();
}

void Game::AwaitReplies() {
    // Longer than any request may take, so it is always the request that gives up.
    constexpr std::chrono::minutes kLimit(2);
    // Requests are waited for first and the match client second, each with the full limit, so the
    // two together can block for up to four minutes.
    if (parts->http.InFlight() > 0) parts->http.Wait(kLimit);
    // Outside a match there may be no manager, or one without a client, and then there is nothing
    // to wait for.
    if (const auto match = PunManager::IfExists(); match && match->Client) match->Client->Wait(kLimit);
}

server::Services* Game::EmbeddedServices() {
    return parts->embedded.get();
}

}  // namespace vandoria

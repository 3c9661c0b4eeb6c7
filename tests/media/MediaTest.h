#pragma once

#include <vector>

#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/rtc/capture/CallAudio.h"
#include "platform/rtc/native/SoraExtensions.h"
#include "platform/ui/graphics/Image.h"
#include "support/SessionTest.h"

namespace vandoria {

/// A logged-in player with the media manager and its chat, as the media template makes them, and a native client that
/// notes what it is asked to connect with and answers in place of the forwarding unit.
class MediaTest : public SessionTest {
protected:
    MediaTest() {
        engine.Provide<rtc::CallAudio>(callAudio);
        rtc::native::SetConnectStandIn([this](const rtc::native::ConnectArguments& arguments) {
            connects.push_back(arguments);
            return connectAnswer;
        });
        SceneObject& root = CreateObject("SoraManagerV2");
        manager = root.Add<SoraManagerV2>();
        SoraChat& made = root.AddChild("SoraChat").Add<SoraChat>();
        made.baseContent = {"ChatTile", [](SceneObject& object) -> Image& { return object.Add<Image>(); }};
        made.signalingUrl = "http://127.0.0.1:9/signalling/chat";
        manager->soraChat = made;
        chat = made;
        CreateObject("CameraContainer").tag = "CAMERA_CONTAINER";
        RunFrames(1);
    }

    ~MediaTest() override { rtc::native::SetConnectStandIn({}); }

    static std::string OwnId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    rtc::CallAudio callAudio{media};
    std::vector<rtc::native::ConnectArguments> connects;
    int connectAnswer = 0;
    Ref<SoraManagerV2> manager;
    Ref<SoraChat> chat;
};

}  // namespace vandoria

#pragma once

#include "backend/cards/TeamInfo.h"
#include "platform/engine/time/Tween.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Image;
class Rect;
class Text;
class VideoChatChannel;
struct BotData;

/// The two sides face each other while the room fills and counts down.
class WaitMatchPage : public Page {
public:
    struct Side {
        /// They slide in together from their edge of the screen.
        Ref<Rect> panel;
        Ref<Rect> background;
        Ref<SceneObject> stripes;
        Ref<Text> nickname;
        Ref<Text> squad;
        Ref<Image> squadFlag;
        /// Shows the player's avatar or camera by itself; the page hands it the opponent, or a bot's avatar.
        Ref<VideoChatChannel> camera;
    };

    void Show() override;
    void Hide() override;
    /// Gives up the match.
    void ShowPreviousPage() override;

    Side local;
    Side remote;
    /// Shown in the opponent's place until there is one.
    Ref<SceneObject> searching;
    Ref<Rect> flashEffect;
    Ref<SceneObject> VSContainerObj;
    Ref<Text> waitingMessage;
    /// What holds the room's status text. A bot is played at once, with no count-down to tell of, so it goes once
    /// the bot is on the page, rather than wait on beside him.
    Ref<SceneObject> status;
    Ref<SceneObject> backGameObj;
    float backGameObjApparitionDelay = 10;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ChosenBot(const BotData& bot);
    void OnPlayerUpdate(const std::string& playfabid, const std::string& player, const std::string& teamId,
                        bool isLocal);
    void OnLobbyUpdate(const std::string& text);
    void ShowOpponent(const std::string& nickname);
    void ClearOpponent();
    static void ShowTeam(const Side& side, const TeamPtr& team);

    void PlayEntrance();
    void Flash();

    Tween backControl;
    Tween entrance;
    std::string shownOpponent;
};

}  // namespace vandoria

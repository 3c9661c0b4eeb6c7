#pragma once

#include <string>

/// The ways into a match. Each connects, and joins or creates its kind of room once the relay has answered.
namespace vandoria::MatchStarters {

inline constexpr char kTutorialStadium[] = "CityStadium_Tutorial_Game";

/// Also stores the player's team, and releases the pop-up on screen.
void PlayTutorial();
/// For a caller who has just stored the team.
void EnterTutorial();

/// Against a bot, in that stadium.
void PlayHeroPathRound(const std::string& stadium);
/// Against whoever else is waiting, or a bot.
void PlayQuickMatch();
/// In a room that anybody who does the same may enter.
void PlayOpenMatch();
/// In a room that is reserved for the two.
void PlayFriend(const std::string& friendId, const std::string& roomName = {});

}  // namespace vandoria::MatchStarters

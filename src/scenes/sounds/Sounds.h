#pragma once

/// The paths of the game's sound events and volume controls.
namespace vandoria::Sounds {

// Menus.
inline constexpr char kButton[] = "event:/UI/Button/Button_confirm";
inline constexpr char kButtonBack[] = "event:/UI/Button/Button_back";
inline constexpr char kToggle[] = "event:/UI/Toggle";
inline constexpr char kPageSwish[] = "event:/UI/Page_swish";
inline constexpr char kPopUp[] = "event:/UI/Pop_up";
inline constexpr char kError[] = "event:/UI/Error";
inline constexpr char kNotice[] = "event:/UI/Notice";
inline constexpr char kInvitation[] = "event:/UI/Invitation";

// Rewards.
inline constexpr char kCoins[] = "event:/Rewards/Coins";
inline constexpr char kCountUp[] = "event:/Rewards/Count_up";
inline constexpr char kBoxShake[] = "event:/Rewards/Box_shake";
inline constexpr char kBoxBurst[] = "event:/Rewards/Box_burst";
inline constexpr char kCardFlip[] = "event:/Rewards/Card_flip";
inline constexpr char kPowerUp[] = "event:/Rewards/Power_up";
inline constexpr char kLevelUp[] = "event:/Rewards/Level_up";
inline constexpr char kUnlock[] = "event:/Rewards/Unlock";

// The ball and the footballers, heard from where they are.
inline constexpr char kKickSoft[] = "event:/Ball/Kick_soft";
inline constexpr char kKickHard[] = "event:/Ball/Kick_hard";
inline constexpr char kKickSuper[] = "event:/Ball/Kick_super";
inline constexpr char kBounce[] = "event:/Ball/Bounce";
inline constexpr char kWallHit[] = "event:/Ball/Wall_hit";
inline constexpr char kFootstep[] = "event:/Footballer/Footstep";
inline constexpr char kSlide[] = "event:/Footballer/Slide";
inline constexpr char kFall[] = "event:/Footballer/Fall";
inline constexpr char kGrunt[] = "event:/Footballer/Grunt";
inline constexpr char kStun[] = "event:/Footballer/Stun";
inline constexpr char kDive[] = "event:/Footballer/Dive";
inline constexpr char kSave[] = "event:/Footballer/Save";

// The match.
inline constexpr char kCountdown[] = "event:/Match/Countdown";
inline constexpr char kCountdownGo[] = "event:/Match/Countdown_go";
inline constexpr char kGoal[] = "event:/Match/Goal";
inline constexpr char kCoachVoice[] = "event:/Match/Coach_voice";
inline constexpr char kGoodEnd[] = "event:/Match/Good_end";
inline constexpr char kBadEnd[] = "event:/Match/Bad_end";
inline constexpr char kVictory[] = "event:/Match/Victory";
inline constexpr char kDefeat[] = "event:/Match/Defeat";
inline constexpr char kDraw[] = "event:/Match/Draw";

/// One blast, or the three of full time when "game_status" is 1.
inline constexpr char kWhistle[] = "event:/Match/Whistle";
/// Loops. It roars each time that "goal_scored" rises to 1.
inline constexpr char kCrowd[] = "event:/Match/Crowd";
/// One for each super-shot scene: a second of gathering force, then the strike.
inline constexpr const char* kSuperShots[] = {"event:/Super/Fire", "event:/Super/Lightning", "event:/Super/Whirlwind",
                                              "event:/Super/Comet"};

inline constexpr char kMenuMusic[] = "event:/Music/Menu";
/// Gains a layer with each step of "mx_progression", from 0 to 4.
inline constexpr char kMatchMusic[] = "event:/Music/Match";

/// Both scale every event. The first is the player's sound switch; the second ducks the game under a chat or a stream.
inline constexpr char kMasterVolume[] = "vca:/Mx_master";
inline constexpr char kInGameVolume[] = "vca:/InGameAudio";

}  // namespace vandoria::Sounds

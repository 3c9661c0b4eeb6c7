#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/Texture.h"

namespace vandoria {

class Image;

enum class HeroPathLevelType { UNLOCKED, LOCKED };

/// One stop on the hero path.
struct HeroPathLevelInfo {
    /// A line of a script that contains one of these is a command; any other is spoken, with the player's name for {0}.
    static constexpr char kShowRays[] = "raysbackground";
    static constexpr char kShowStadium[] = "stadiumbackground";
    static constexpr char kPlayWon[] = "wonLevAnim";
    static constexpr char kPlayLost[] = "lostLevAnim";

    void SetCurrentLevelType(HeroPathLevelType type);
    /// Both are false unless it has its two pictures.
    bool LockThisLevel() const;
    bool UnlockThisLevel() const { return lockedLevelImage && unlockedLevelImage; }
    /// Unveils the unlocked picture.
    void WonAnimation() const;

    /// The scripts after a won match, or none, and after any other.
    std::vector<std::string> positiveDialogues;
    std::vector<std::string> negativeDialogues;
    /// The seconds that a line is given.
    float dialoguesDelay = 20;

    Ref<Image> lockedLevelImage;
    /// Lies over the locked one.
    Ref<Image> unlockedLevelImage;
    TexturePtr stadiumImage;
    /// The scene of its training match.
    std::string nameOfTheStadium;
    HeroPathLevelType currentLevelType = HeroPathLevelType::LOCKED;
};

}  // namespace vandoria

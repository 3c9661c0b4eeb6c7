/*
 * Switches a stop on the path between locked and unlocked by fading the upper of its two pictures.
 */
#include "progression/heropath/HeroPathLevelInfo.h"

#include "platform/ui/WidgetTweens.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {
namespace {

constexpr float kLockTime = 0.1f;
constexpr float kUnveilTime = 0.25f;

}  // namespace

void HeroPathLevelInfo::SetCurrentLevelType(HeroPathLevelType type) {
    currentLevelType = type;
    // Unlocking only records the state; the picture waits for WonAnimation, so a script can choose
    // the moment of the unveiling.
    if (type == HeroPathLevelType::LOCKED) LockThisLevel();
}

bool HeroPathLevelInfo::LockThisLevel() const {
    if (!lockedLevelImage || !unlockedLevelImage) return false;
    Fade(*unlockedLevelImage, 0, kLockTime);
    return true;
}

void HeroPathLevelInfo::WonAnimation() const {
    if (unlockedLevelImage) Fade(*unlockedLevelImage, 1, kUnveilTime);
}

}  // namespace vandoria

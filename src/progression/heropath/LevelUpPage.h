#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

/// The graduation from the hero path. Each showing has the reward granted.
class LevelUpPage : public Page {
public:
    static constexpr char kRewardCard[] = "Corvin Halbek";
    static constexpr int kRewardCopies = 10;

    void Show() override;
    /// Leaves for that page once the reward is in the inventory. A step that failed gets one more try first.
    void ShowDash(const std::string& inName);

    std::string eventLevelPass;

private:
    /// Grants the reward, unless that is done, and reads the inventory.
    void FetchReward();
    Task ShowDashboard(std::string inName, float delay);

    bool granted = false;
    bool requestdone = false;
    bool failed = false;
    TaskHandle leaving;
};

}  // namespace vandoria

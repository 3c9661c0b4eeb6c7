#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/base/Callback.h"

namespace vandoria {

enum class PopUpType {
    DEFAULT,
    SETTINGS,
    MAINTENANCE,
    UPGRADE,
    UNKNOWN_ERROR,
    CONNECTION_ERROR,
    LOWPING_ERROR,
    Team_Consent,
    MarvekTalk,
    PlayWithStars,
    SPLASHLOGINFAIL,
    InfoPWS,
};

/// What a pop-up's buttons do, and what closes it by itself. Any of them may be empty.
struct PopUpLogicInfo {
    Callback<> FirstChoiceAction;
    Callback<> SecondChoiceAction;
    Callback<> ClosePopUpAction;
    /// Polled while the pop-up is shown. It may outlive the one who pushed it, so it captures no pointer.
    std::function<bool()> ExitCondition;
};

/// A request for a pop-up. Its texts are already translated.
struct PopUpInformations {
    PopUpType Type = PopUpType::DEFAULT;
    std::string Title;
    std::string Description;
    PopUpLogicInfo Logic;
    /// What it is about, for the kinds that show more than texts.
    std::any Subject;
};

/// A request is shared, since the queue tells requests apart by their identity.
using PopUpRequest = std::shared_ptr<PopUpInformations>;

}  // namespace vandoria

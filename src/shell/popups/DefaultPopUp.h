/*
 * Gives several kinds of pop-up a type of their own, all sharing the texts, buttons and closing of
 * `BasePopUp` unchanged and usable as a `DefaultPopUp`.
 */
#pragma once

#include "shell/popups/BasePopUp.h"

namespace vandoria {

/// The standard pop-up, which every template has.
class DefaultPopUp : public BasePopUp {};

class ConnectionErrorPopUp : public DefaultPopUp {};
class LowPingErrorPopUp : public DefaultPopUp {};
class MaintenancePopUp : public DefaultPopUp {};
class NetworkFailPopup : public DefaultPopUp {};
class SettingsPopUp : public DefaultPopUp {};
class UnknownErrorPopUp : public DefaultPopUp {};
class UpgradeAppPopUp : public DefaultPopUp {};

}  // namespace vandoria

#pragma once

#include "online/settings/SettingsController.h"

namespace quellmor {

/// Adds the settings window with the two that open from it: linking an e-mail address, and deleting the account.
SettingsController& AddSettingsScreens(Object& parent, OfflineGameService& rules, const OnlineServices& online);

}  // namespace quellmor

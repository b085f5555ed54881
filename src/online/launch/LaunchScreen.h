#pragma once

#include "online/launch/LoadingGameController.h"

namespace quellmor {

/// Adds the title picture, the login form with the loading bar, and the consent window over them.
LoadingGameController& AddLaunchScreens(Object& parent, OfflineGameService& rules, GameContent& content,
                                        const OnlineServices& online);

}  // namespace quellmor

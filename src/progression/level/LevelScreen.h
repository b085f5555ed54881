#pragma once

#include "presentation/kit/Basics.h"
#include "progression/level/LevelUpController.h"
#include "progression/level/UserInfoController.h"

namespace quellmor {

namespace ui {

/// The hero header of the top bar, "hero": portrait, level badge, name and experience bar, with its
/// UserInfoController bound to the kills of the rules service.
Node UserInfo();

}  // namespace ui

/// The level-up banner, "level-up", over the battle and under the windows. It listens to the header's level-ups.
LevelUpController& AddLevelUpBanner(Object& parent, UserInfoController& header);

}  // namespace quellmor

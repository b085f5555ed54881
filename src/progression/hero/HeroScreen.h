#pragma once

#include "progression/hero/HeroController.h"
#include "progression/hero/SkillPanelSettingsController.h"
#include "progression/hero/SkillsController.h"

namespace quellmor {

class OfflineGameService;
class PlayerContext;

/// Adds the hero window, "hero", with its two pages: the stats bought with gold and the class's skills. The battle
/// automation window, "automation", opens from it. Bind HeroController::OnLevelUpped to the hero's level-up.
HeroController& AddHeroScreens(Object& parent, OfflineGameService& rules, PlayerContext& heroSide);

}  // namespace quellmor

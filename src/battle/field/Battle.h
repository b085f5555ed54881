#pragma once

#include "battle/field/FighterTemplates.h"
#include "battle/field/StageScripts.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

/// The battle of the main scene, for the bindings of the layers above.
struct Battle {
    PlayerController& heroes;
    PlayerContext& heroSide;
    PlayerDeadController& death;
    LevelController& levels;
    /// The world object that holds the fighters and all that flies between them.
    Object& field;
    /// The top of the screen, under the top bar, and its bottom, where the skill bar goes.
    Object& hud;
    /// What the stage scripts point at, for a script that is bound later, such as the personal boss's.
    StageScene& scene;
};

/// Builds the field, its sides and controllers, the stage scripts and the battle's own screens.
Battle AddBattle(Object& root, OfflineGameService& rules, const FighterKit& kit);

}  // namespace quellmor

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
};

/// Builds the field, its sides and controllers, the stage scripts and the battle's own screens.
Battle AddBattle(Object& root, OfflineGameService& rules, const FighterKit& kit);

}  // namespace quellmor

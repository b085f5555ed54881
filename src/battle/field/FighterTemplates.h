#pragma once

#include <string>

#include "battle/spawning/FighterTemplate.h"

namespace quellmor {

class PlayerContext;
struct GameState;

/// What the app adds to a fighter of a higher layer's, such as the loot that a monster drops.
using FighterAddOn = std::function<void(Object& fighter, BaseCharacter& character)>;

struct FighterKit {
    /// Added to every monster, and to the boss.
    FighterAddOn enemyExtras;
};

FighterTemplate HeroTemplate(GameState& state);
FighterTemplate MonsterTemplate(const std::string& monster, PlayerContext& heroSide, const FighterKit& kit);
/// A boss of the character kit in the look given.
FighterTemplate BossTemplate(const std::string& look, PlayerContext& heroSide, const FighterKit& kit);

}  // namespace quellmor

#pragma once

#include "platform/base/Reflect.h"

namespace quellmor {

/// None until the player has chosen.
QUELLMOR_ENUM(PlayerClass, None, Warrior, Paladin, Wizard, Archer, Assassin);
QUELLMOR_ENUM(PlayerGender, Male, Female);
QUELLMOR_ENUM(PlayerType, Boss, Player, Mob, PersonalBoss);

}  // namespace quellmor

#pragma once

#include <vector>

#include "core/content/Inspector.h"

namespace quellmor {

/// Finds what would make the game fail, stall or divide by zero later; whether the values are good ones is the
/// designer's business. It reads no file, so the faults name only paths within the configuration, and pictures
/// are checked only when there is a way to look for them.
std::vector<ContentFault> CheckContent(const GameConfiguration& configuration, const Localization& localization,
                                       PictureExists pictureExists = {});

// Its parts, by subject.
void CheckBattle(const GameConfiguration& configuration, Inspector& check);
void CheckItems(const GameConfiguration& configuration, Inspector& check);
void CheckSouls(const GameConfiguration& configuration, Inspector& check);
void CheckRewards(const GameConfiguration& configuration, Inspector& check);
void CheckSocial(const GameConfiguration& configuration, Inspector& check);
void CheckMonsterRigs(const GameConfiguration& configuration, Inspector& check);

}  // namespace quellmor

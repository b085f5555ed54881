#pragma once

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

/// The factory of one kind of fighter, and the stats that its next copy takes.
struct FighterTemplate {
    ObjectTemplate build;
    CharacterStats stats;

    /// Every kind is as likely as another.
    int GetWeight() const { return 1; }
    /// A copy in the parent at that world position, with the template's stats.
    BaseCharacter& Spawn(Object& parent, Vec2 position) const;
};

/// A place in the field; only its position counts.
class SpawnPoint final : public Component {};

}  // namespace quellmor

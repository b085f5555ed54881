#pragma once

namespace quellmor {

class Object;
class PlayerAI;

/// Gives a hero its skill runner, ahead of the basic attack and the move, and an inactive object for every skill
/// behaviour with its effects and sounds. The runner takes those of the hero's class and the potions.
void AddHeroSkills(Object& hero, PlayerAI& player);

}  // namespace quellmor

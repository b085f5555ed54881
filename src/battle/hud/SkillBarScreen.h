#pragma once

#include "battle/combat/HitResult.h"
#include "platform/ui/Node.h"

namespace quellmor {

class PlayerContext;
struct SkillCollection;

namespace ui {

/// One skill in its frame: the icon of a skill in the collection's frame of a passive or an active one.
Node SkillRow(const SkillCollection& collection, float size = 64);
/// A SkillList whose rows are SkillRows, side by side. Give it its skills with SkillList::SetSkillDefinitions.
Node SkillList(const SkillCollection& collection, Layout layout = {.gap = 8, .flow = Flow::Row});

/// The bar under the battle: the potions with their counts, the class skill with its energy cost, the energy and
/// the AUTO switch. Its controllers sit on its own object; BindSkillBar hands them the heroes and the kills.
Node SkillBar();

}  // namespace ui

void BindSkillBar(Object& bar, Event<PlayerContext&>& onPlayerCreated, Event<const KillResult&>& onKill);

}  // namespace quellmor

#pragma once

#include "battle/field/Battle.h"
#include "battle/personalboss/PersonalBossController.h"

namespace quellmor {

/// Builds the personal boss over the battle: its window, the fight's damage counter and clock, the boss's figure
/// and its lair, and binds its stage. The lair goes beside the battle's ground, which makes way for it in a fight.
PersonalBossController& AddPersonalBoss(Object& parent, OfflineGameService& rules, const Battle& battle,
                                        Object& ground);

/// The badge that counts the waiting tickets on the button that opens the window.
void AddPersonalBossBadge(Object& button, PersonalBossController& boss);

}  // namespace quellmor

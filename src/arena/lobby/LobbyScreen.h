#pragma once

#include "arena/lobby/BattlesController.h"
#include "battle/field/Battle.h"

namespace quellmor {

struct ArenaContent;

/// The lobby popup with a card for each arena, the buy popup and the matching panel, on their own. What the cards
/// need of `arenas` is copied.
BattlesController& AddArenaLobbyScreens(Object& parent, OfflineGameService& rules, const ArenaContent& arenas);

/// Adds the arena lobby with its cards, the buy popup, the matching panel, the way out of a match that has not
/// started, and the results popup that ends a match.
BattlesController& AddArenaLobby(Object& parent, OfflineGameService& rules, const Battle& battle,
                                 const ArenaContent& arenas);

/// What makes way for a match, and what the lobby takes away and gives back: the main screen with its boosters
/// and the speed-up.
void BindArenaLobby(BattlesController& lobby, Object& mainScreen, const Battle& battle);

}  // namespace quellmor

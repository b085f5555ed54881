#pragma once

#include "progression/creation/SelectClassController.h"

namespace quellmor {

/// The class screen, "class", which holds the game back until a new player has made a hero. It answers the rules
/// service's onGameInit, and so takes the place of a straight call to BeforeGameLoaded.
SelectClassController& AddHeroCreation(Object& parent, OfflineGameService& rules);

}  // namespace quellmor

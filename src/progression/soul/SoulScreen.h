#pragma once

#include "progression/knowledge/KnowledgeItemsCollectionController.h"
#include "progression/soul/SoulController.h"

namespace quellmor {

class PlayerController;

/// The stage from which the soul's window opens and its figure goes with the hero.
inline constexpr int SoulStage = 5;

/// Adds the soul window, closed, with the two knowledge windows that open from its slots.
SoulController& AddSoulScreens(Object& parent, OfflineGameService& rules);

/// Adds the soul's figure to the field, beside every hero that the controller makes.
void AddSoulCompanion(Object& field, PlayerController& heroes, SoulController& soul, OfflineGameService& rules);

}  // namespace quellmor

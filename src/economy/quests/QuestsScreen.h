#pragma once

#include "economy/quests/QuestsController.h"

namespace quellmor {

class OfflineGameService;

/// The quests the game draws from, with their rewards.
QuestCollection DefaultQuestCollection();

/// The quest list popup, and the handler that its progress would come through.
QuestsController& AddQuestsScreen(Object& parent, OfflineGameService& rules, QuestCollection collection);

}  // namespace quellmor

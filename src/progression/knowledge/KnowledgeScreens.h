#pragma once

#include "progression/knowledge/KnowledgeItemsCollectionController.h"
#include "progression/knowledge/KnowledgeUpgradeController.h"

namespace quellmor {

struct KnowledgeWindows {
    KnowledgeItemsCollectionController& picker;
    KnowledgeUpgradeController& upgrade;
};

/// Adds the two windows of the soul's knowledge slots, closed: the one that puts a scroll into a slot, and the one
/// that levels a slotted scroll.
KnowledgeWindows AddKnowledgeScreens(Object& parent, OfflineGameService& rules, SoulController& soul);

}  // namespace quellmor

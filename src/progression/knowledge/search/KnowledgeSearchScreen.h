#pragma once

#include "progression/knowledge/search/KnowledgeSearchController.h"

namespace quellmor {

/// Adds the knowledge search window, closed, and binds it to the daily reset.
KnowledgeSearchController& AddKnowledgeSearchScreen(Object& parent, OfflineGameService& rules);

}  // namespace quellmor

#pragma once

#include <string>

#include "core/util/Singleton.h"

namespace quellmor {

/// Where quest progress is announced: a quest id and the amount to add. Nothing in the game raises it yet.
class QuestEventHandler final : public Singleton<QuestEventHandler> {
public:
    Event<const std::string&, int> onQuestProgressUpgrade;

    void OnDestroy() override { onQuestProgressUpgrade.Clear(); }
};

}  // namespace quellmor

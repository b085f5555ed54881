#pragma once

#include "core/config/LootConfiguration.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Pays out a gold pile: the stage's gold, raised by the gold booster and by premium time.
class GoldLootControllerAdapter final : public Component {
public:
    const LootConfiguration* lootConfiguration = nullptr;

    void AwardGold();
};

}  // namespace quellmor

#pragma once

#include <string>

#include "core/config/LootConfiguration.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Pays out a gold pile: the stage's gold, raised by the gold booster and by premium time.
class GoldLootControllerAdapter final : public Component {
public:
    const LootConfiguration* lootConfiguration = nullptr;

    void AwardGold();
};

/// Pays out a fixed number of one catalogue item.
class InventoryItemLootControllerAdapter final : public Component {
public:
    std::string itemId;
    int itemCount = 1;

    void AwardItem();
};

}  // namespace quellmor

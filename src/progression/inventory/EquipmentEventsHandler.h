#pragma once

#include <cstdint>

#include "core/rules/OfflineGameService.h"

namespace quellmor {

enum class BatchSellOptions : std::int32_t { One = 0, Ten = 1, All = 2 };

/// The one way items are put on, taken off and sold. The Equipped tag is the whole of what is worn; the screens
/// that show it listen here.
class EquipmentEventsHandler final : public Singleton<EquipmentEventsHandler> {
public:
    explicit EquipmentEventsHandler(OfflineGameService& rules) : _rules(rules) {}

    Event<const ItemPtr&> onItemEquipped;
    Event<const ItemPtr&> onItemUnEquipped;

    void Equip(const ItemPtr& item);
    void UnEquip(const ItemPtr& item);
    /// Pays for the units, and the levels once, then takes the units from the bag. A worn item that leaves the bag
    /// is taken off first.
    void Sell(const ItemPtr& item, BatchSellOptions option);

    /// What selling that many units pays, in the currency of the item's sell price.
    static std::int64_t SellPrice(const GameConfiguration& configuration, const Item& item, int units);
    static int UnitsOf(const Item& item, BatchSellOptions option);

    void OnDestroy() override;

private:
    OfflineGameService& _rules;
};

}  // namespace quellmor

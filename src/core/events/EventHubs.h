#pragma once

#include <cstdint>
#include <vector>

#include "core/items/Item.h"
#include "core/util/Singleton.h"

namespace quellmor {

// The hubs carry events between features that do not know each other.

struct GameStoreItem;

/// The arena's two currencies. Gold and gems are announced by the rules service itself.
class BalanceEventListeners final : public Singleton<BalanceEventListeners> {
public:
    Event<std::int64_t> onArenaCoinsAwarded;
    Event<std::int64_t> onArenaCoinsConsumed;
    Event<std::int64_t> onEmblemPointsAwarded;
};

class HeroStatsEventsListener final : public Singleton<HeroStatsEventsListener> {
public:
    Event<> onHeroStatsChanged;
};

class StageEventsListener final : public Singleton<StageEventsListener> {
public:
    Event<> onStageCompleted;
};

/// What the shop sold, for the bag and premium to grant. The flag says whether the rewards are to be shown.
class ShopEventsListener final : public Singleton<ShopEventsListener> {
public:
    Event<const GameStoreItem&, bool> onItemPurchased;
    Event<const std::vector<GameStoreItem>&, bool> onItemsPurchased;
};

/// Every purchase paid with gems or real money, for the offers that count them. Gold purchases and server
/// batches are not raised here.
class PurchaseEventsListener final : public Singleton<PurchaseEventsListener> {
public:
    Event<const GameStoreItem&, bool> onItemPurchased;
};

/// Repeats the rules service's item events for views that need nothing else of it.
class InventoryItemEventHandler final : public Singleton<InventoryItemEventHandler> {
public:
    Event<const ItemPtr&> OnItemAwarded;
    Event<const ItemPtr&> OnItemRemoved;

    void ItemAwarded(const ItemPtr& item) { OnItemAwarded.Raise(item); }
    void ItemRemoved(const ItemPtr& item) { OnItemRemoved.Raise(item); }
};

}  // namespace quellmor

#pragma once

#include <string>

#include "core/items/Item.h"
#include "platform/world/Sprite.h"
#include "progression/loot/BalancePositionSupplier.h"
#include "progression/loot/LootComponent.h"

namespace quellmor {

/// A pile of gold. Picked up, it bursts into coins that fly to the gold counter one after another; once the
/// last has arrived it announces the gold and is gone.
class GoldLootAnimatorController final : public LootComponent {
public:
    Handle<Object> pile;
    /// One for each coin. A coin's object starts inactive, and flies when it is shown.
    std::vector<Handle<VelocityAnimationSettings>> velocityAnimationSettings;
    Handle<BalancePositionSupplier> balancePositionSupplier;
    Handle<GameAnimator> gameAnimator;
    /// Game seconds between two coins.
    float coinInterval = 0.05f;
    Event<> onAward;

    void OnCoinEnabled();

protected:
    void OnLootCreated() override;
    void PickUp() override;

private:
    Routine ReleaseCoins();
    Routine AwardAfterFlights();

    int _enabledCoinsCount = 0;
};

/// A chest that opens where it lies and lets the item it holds fly into the bag.
class ChestLootAnimationController final : public LootComponent {
public:
    Handle<Object> closedChest;
    Handle<Object> openedChest;
    Handle<Sprite> itemSprite;
    Handle<GameAnimator> gameAnimator;
    /// The item's flight to the bag, on the item's sprite.
    Handle<VelocityAnimationSettings> velocityAnimationSettings;

    /// What a chest holds for the hero's class.
    static std::vector<ItemWeight> Weights(const LootConfiguration& loot, PlayerClass playerClass);

protected:
    void PickUp() override;

private:
    void Fly();
    void Award();

    ItemPtr _item;
};

/// Loot that is an item of the catalogue and flies into the bag as it is.
class BagLoot : public LootComponent {
public:
    std::string inventoryItemId;
    int inventoryItemCount = 1;
    Handle<VelocityAnimationSettings> toBagAnimationSettings;

protected:
    void PickUp() override;

private:
    void Award();
};

/// A potion, or any other small supply, that glows while it waits.
class PotionLootItemController final : public BagLoot {};

/// A bonus box, which the player opens later from the bag.
class BonusBoxLootComponent final : public BagLoot {};

}  // namespace quellmor

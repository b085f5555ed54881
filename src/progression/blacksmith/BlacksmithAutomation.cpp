#include "platform/base/Numbers.h"
#include "progression/blacksmith/BlacksmithController.h"

// The blacksmith's automation: one item of the bag at each fixed step, with two positions that walk the bag
// round and round, so that with N items each comes up once every N steps.

namespace quellmor {
namespace {

/// Three equal items make one better one.
constexpr std::size_t FuseCount = 3;
constexpr int MaxStars = 5;

bool Fusable(const Item& item) {
    return !(item.quality == Quality::Legendary && item.starLevel >= MaxStars);
}

}  // namespace

void BlacksmithController::OnFixedUpdate() {
    if (!_gameLoaded || gameState.stage < autoSettingsEnabledStage) return;
    AutoStep();
}

const ItemUpgradeConfig* BlacksmithController::RuleOf(const Item& item) const {
    try {
        return &gameConfiguration.GetItemUpgradeConfig(item);
    } catch (const std::exception&) {
        // Equipment without a rule is passed over.
        return nullptr;
    }
}

void BlacksmithController::AutoStep() {
    const BlacksmithState& options = gameState.blacksmithState;
    ItemPtr chosen = options.autoUpgrade ? AutoUpgrade() : nullptr;
    if (!options.autoFuse) return;

    // An item just raised to its top is tried for fusing in the same step, and the fuse's position stays.
    if (!chosen) {
        const Items& inventory = gameState.playerInventoryCollection.items;
        if (_autoFuseItemIndex >= inventory.size()) _autoFuseItemIndex = 0;
        if (inventory.empty()) return;
        chosen = inventory[_autoFuseItemIndex++];
    }
    AutoFuse(std::move(chosen));
}

ItemPtr BlacksmithController::AutoUpgrade() {
    const Items& inventory = gameState.playerInventoryCollection.items;
    if (_autoUpdateItemIndex >= inventory.size()) _autoUpdateItemIndex = 0;
    if (inventory.empty()) return nullptr;
    const ItemPtr item = inventory[_autoUpdateItemIndex++];

    if (!item->HasTag(ItemTag::Equipment)) return nullptr;
    const ItemUpgradeConfig* rule = RuleOf(*item);
    if (!rule || IsMaxLevel(*item, *rule) || rule->maxLevel < 1) return nullptr;
    const int levels = rule->maxLevel - item->level;
    if (levels < 1) return nullptr;
    // Only all the missing levels at once, and silently when the balance falls short.
    if (!rules.TryConsumeCurrency(SaturatingMultiply(std::int64_t{levels}, rule->price), rule->currency, false))
        return nullptr;

    rules.UpgradeItem(*item, levels);
    AddSystemMessage(SystemMessage::ItemUpgradeMessage(*item));
    if (item->HasTag(ItemTag::Equipped) && playerContext) playerContext->UpdateStatsIgnoreHealth();
    rules.SaveGameState();
    UpdateInventoryItem(item);
    return item;
}

void BlacksmithController::AutoFuse(ItemPtr chosen) {
    if (!chosen->HasTag(ItemTag::Equipment) || chosen->HasTag(ItemTag::Jewelry)) return;
    const ItemUpgradeConfig* rule = RuleOf(*chosen);
    if (!rule || !IsMaxLevel(*chosen, *rule)) return;

    _autoFuseItems.clear();
    _autoFuseItems.push_back(chosen);
    for (const ItemPtr& item : gameState.playerInventoryCollection.items) {
        if (_autoFuseItems.size() >= FuseCount) break;
        if (!Fusable(*item) || item->uuid == chosen->uuid) continue;
        if (item->id == chosen->id && item->quality == chosen->quality && item->starLevel == chosen->starLevel &&
            item->level == chosen->level)
            _autoFuseItems.push_back(item);
    }
    if (_autoFuseItems.size() < FuseCount) return _autoFuseItems.clear();

    // The feed names the item as it was: the result is of the next quality.
    const SystemMessage message = SystemMessage::ItemFusedMessage(*chosen);
    const ItemPtr result = rules.FuseItems(_autoFuseItems);
    _autoFuseItems.clear();
    rules.SaveGameState();
    if (const ItemPtr stored = gameState.playerInventoryCollection.FindByUuid(result->uuid))
        UpdateInventoryItem(stored);
    AddSystemMessage(message);
}

void BlacksmithController::AddSystemMessage(const SystemMessage& message) const {
    if (SystemMessageFeed* feed = chatController.Get()) feed->AddSystemMessage(message);
}

}  // namespace quellmor

#include "progression/inventory/InventoryController.h"

#include <cmath>

#include "core/events/GameEventsHandler.h"
#include "core/util/Collections.h"
#include "platform/engine/Engine.h"
#include "presentation/tween/SequenceAnimation.h"

namespace quellmor {
namespace {

constexpr float BounceStep = 0.15f;
/// What the window's frame, its ribbon and the stage's edge take from the stage's height. The window keeps one
/// height whatever is selected or shown, and the grid takes what is left of it.
constexpr float AroundContent = 160;

/// A grant's value counts whole units; a fraction still gives one more.
int UnitsOf(const GrantItem& grant) {
    // A value of 2 gives 2 units, and 0.5 gives 1.
    return static_cast<int>(std::ceil(grant.value));
}

}  // namespace

void InventoryController::OnCreate() {
    PopupController::OnCreate();
    // The tags are mended when the game has loaded, since the pass walks the player's items.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &InventoryController::RepairStarHolders);
}

void InventoryController::Open() {
    // A stage 1080 high leaves 1080 - 160 = 920 for the content. It is worked out at each opening,
    // so a changed stage size counts from the next one.
    content->EditPlacement().height = GetScene().GetEngine().viewport.StageSize().y - AroundContent;
    // Listeners run before the stats are refreshed and the popup itself opens.
    onOpenPopup.Raise();
    UpdateHeroStats();
    PopupController::Open();
}

void InventoryController::RepairStarHolders() const {
    for (const ItemPtr& item : _rules.gameState.playerInventoryCollection.items) {
        if (item->quality == Quality::Legendary && item->HasTag(ItemTag::Equipment))
            item->AddTag(ItemTag::StarHolder);
    }
}

void InventoryController::UpdateHeroStats() {
    const OfflineGameService::StatMap stats = _rules.GetPlayerHeroStats();
    ItemStats shown;
    // The configuration's list sets which stats are shown and in what order; the map only supplies
    // the values.
    for (const StatType type : _rules.gameConfiguration.stats)
        shown.push_back(ItemStat{type, OfflineGameService::GetStatValue(type, stats)});
    heroStats->SetStats(shown);
}

void InventoryController::OnInventoryItemSelected(InventoryItem* cell) {
    if (!animator->Owner().Active()) return;
    const bool selected = cell != nullptr;
    itemInfo->Owner().SetActive(selected);
    emptyInfo->SetActive(!selected);
}

void InventoryController::OnAwardItem(const ItemPtr&) {
    // While a bounce is still running, further awards don't restart it, so a burst of items gives
    // one bounce.
    if (_itemAwardAnimation && !_itemAwardAnimation->Completed() && !_itemAwardAnimation->Cancelled()) return;
    _itemAwardAnimation = GameAnimation::Sequence()
                              ->Scale(menuItem, {1.1f, 0.9f}, BounceStep)
                              ->Scale(menuItem, {0.9f, 1.1f}, BounceStep)
                              ->Scale(menuItem, {1, 1}, BounceStep);
    gameAnimator->Play(_itemAwardAnimation);
}

void InventoryController::OnGameItemPurchased(const GameStoreItem& storeItem, bool publishRewards) {
    Items rewards;
    for (const GrantItem& grant : storeItem.grantItems) {
        if (grant.type != GrantItemType::Item) continue;
        for (int i = 0; i < UnitsOf(grant); ++i)
            _rules.AwardItem(*gameInventoryCollection->Create(grant.itemId, GetRandom()), false);
        rewards.push_back(
            Item::Of(*gameInventoryCollection->Create(grant.itemId, GetRandom()), static_cast<int>(grant.value)));
    }
    if (!rewards.empty() && publishRewards) {
        // The window is optional: without one bound, the items are still awarded and only the
        // display is skipped.
        if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});
    }
}

void InventoryController::OnGameItemsPurchased(const std::vector<GameStoreItem>& storeItems, bool publishRewards) {
    Items rewards;
    Items stacked;
    for (const GameStoreItem& storeItem : storeItems) {
        for (const GrantItem& grant : storeItem.grantItems) {
            if (grant.type != GrantItemType::Item) continue;
            for (int i = 0; i < UnitsOf(grant); ++i) {
                const ItemPtr item = gameInventoryCollection->Create(grant.itemId, GetRandom());
                if (item->HasTag(ItemTag::Stackable)) {
                    // Units of a stackable item are merged by id for display. Two offers that each
                    // grant 3 units of one such item, created with a count of 1, show as a single
                    // entry of 6. The entry is looked up anew for each unit, because emplace_back
                    // may move the vector's elements.
                    ItemPtr* entry = Utils::Find(stacked, item->id, [](const ItemPtr& made) { return made->id; });
                    // Starts from a count of 0, as the addition below also counts this first unit.
                    if (!entry) entry = &stacked.emplace_back(Item::Of(*item, 0));
                    (*entry)->count += item->count;
                } else {
                    rewards.push_back(item);
                }
                // The bag gets each created item separately; the merging above is for the rewards
                // window alone.
                _rules.AwardItem(*item, false);
            }
        }
    }
    // Merged stacks come after the single items, whatever order they were bought in.
    rewards.insert(rewards.end(), stacked.begin(), stacked.end());
    if (publishRewards && !rewards.empty()) {
        if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});
    }
}

void InventoryController::ShowClothAndSelectFirst() {
    // Set before the present cells are gone through, so cells added during the cloth view follow
    // the same rule as those already there.
    inventoryItemsCollection->InventoryItemAddedInterceptor = [this](InventoryItem& cell) {
        return ShouldDisplayNotClothItem(cell);
    };
    ShowCloth();
    // Must follow the visibility pass, because the selection is kept or moved according to which
    // cells are active.
    SelectFirstVisible();
}

void InventoryController::HideClothAndSelectFirst() {
    // A new cell of the normal view, cloth or not, shows only if the filter lets it.
    inventoryItemsCollection->InventoryItemAddedInterceptor = [this](InventoryItem& cell) {
        const bool shown = filter->Passes(*cell.Item());
        cell.Owner().SetActive(shown);
        return shown;
    };
    // Going back to the normal view runs the whole filter again, since the cloth view overwrote
    // the active state of the cells.
    filter->FilterItems();
    SelectFirstVisible();
}

bool InventoryController::ShouldDisplayNotClothItem(InventoryItem& cell) const {
    const bool cloth = IsHidden(*cell.Item());
    cell.Owner().SetActive(cloth);
    return cloth;
}

void InventoryController::ShowCloth() const {
    for (const auto& [uuid, cell] : inventoryItemsCollection->InventoryItems) {
        if (cell) cell->Owner().SetActive(IsHidden(*cell->Item()));
    }
}

bool InventoryController::IsHidden(const Item& item) const {
    return Utils::Contains(item.itemType, inventoryItemsCollection->hiddenTypes);
}

}  // namespace quellmor

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/items/Item.h"
#include "presentation/motion/ScaleMotions.h"
#include "presentation/popup/PopupController.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class Label;
class Scene;

/// One player's result of an arena match: the win or loss title, the rank-score change and what the match has
/// just granted. It shows only; the mode applies the result first, sets the values to show and opens it. It lives
/// in the main scene, so it outlives the arena, and is reused for every match: a value's row shows only when its
/// setter was called since the last Close.
class BattleRewardsController final : public PopupController {
public:
    /// Makes an item cell under the items row.
    ObjectTemplate inventoryItemTemplate;
    /// [0] the win title, [1] the loss title.
    std::array<Handle<Object>, 2> titleImages;
    Handle<Label> goldWinView;
    Handle<Label> rankScoreView;
    Handle<Label> arenaEmblemPointsView;
    Handle<Label> arenaCoinsView;
    Handle<Label> experienceView;
    Handle<Object> winEffect;
    Handle<Object> rankScoreContainer;
    Handle<Object> emblemPointsContainer;
    Handle<Object> goldAmountContainer;
    Handle<Object> arenaCoinsContainer;
    Handle<Object> experienceContainer;
    Handle<Object> itemsContainer;
    /// The rows' scale-in, in display order; the shown ones start 0.1 s apart after the popup has opened.
    std::vector<Handle<Scale>> scaleComponents;

    /// Raised as the popup opens; the scene takes the player back from the match with it.
    Event<> onOpen;
    /// Raised when the closing animation has ended.
    Event<> onClosed;
    bool winner = false;

    /// The scene's popup, or none while the scene has no arena results.
    static BattleRewardsController* Find(Scene& scene);

    void Experience(std::int64_t value);
    void ArenaCoins(std::int64_t value);
    void RankScore(std::int64_t value);
    void EmblemPoints(std::int64_t value);
    void GoldAmount(std::int64_t value);
    void Items(const quellmor::Items& items);

    /// Fills the rows from what was set, raises onOpen and opens the popup.
    void Open() override;
    /// Forgets which rows were set, and closes.
    void Close() override;
    void Closed() override;
    void OnOpened() override;

    /// The cells made so far, shown or not.
    const std::vector<Handle<InventoryItem>>& ItemCells() const { return _inventoryItems; }

private:
    void ShowItems();
    Routine Reveal();

    quellmor::Items _items;
    std::int64_t _experience = 0;
    std::int64_t _balanceArenaCoins = 0;
    std::int64_t _rankScore = 0;
    std::int64_t _arenaEmblemPoints = 0;
    std::int64_t _goldAwardAmount = 0;
    bool _showExperience = false;
    bool _showArenaCoins = false;
    bool _showRankScore = false;
    bool _showEmblemPoints = false;
    bool _showGoldAmount = false;
    bool _showItems = false;
    std::vector<Handle<InventoryItem>> _inventoryItems;
    RoutineId _reveal = RoutineId::None;
};

}  // namespace quellmor

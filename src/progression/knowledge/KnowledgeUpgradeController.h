#pragma once

#include <array>

#include "core/pools/AbstractPool.h"
#include "core/rules/OfflineGameService.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Slider.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/inventory/InventoryItemSelection.h"

namespace quellmor {

class KnowledgeSlotComponent;
class SoulController;

/// The window that levels the scroll of a slot. Every item fed to the scroll gives it experience by its quality;
/// a scroll that is fed passes on the experience it had gathered itself.
class KnowledgeUpgradeController final : public PopupController {
public:
    explicit KnowledgeUpgradeController(OfflineGameService& rules)
        : soulData(rules.gameState.soulData), gameConfiguration(rules.gameConfiguration), _rules(rules) {}

    /// How fast the bar runs, in experience a frame.
    static constexpr int BarStep = 3;

    SoulData& soulData;
    const GameConfiguration& gameConfiguration;
    Handle<GameAnimator> gameAnimator;
    Handle<SoulController> soulController;
    Handle<Button> upgradeButton;
    /// The scroll at its level, and at the next.
    std::array<Handle<InventoryItem>, 2> inventoryItems;
    std::array<Handle<Label>, 2> descriptions;
    std::array<Handle<LocalizedText>, 2> levelLabels;
    Handle<LocalizedText> itemNameView;
    Handle<Label> levelProgressText;
    /// What the selected item would give.
    Handle<Label> expIncrementPerUpgradeText;
    Handle<Slider> levelSlider;
    Handle<InventoryItemsCollection> inventoryItemsCollection;
    Handle<InventoryItemSelection> inventoryItemSelection;
    Handle<ItemSelectionAdapter> itemSelectionAdapter;
    /// Shown below the highest level, and at it.
    std::array<Handle<Object>, 2> containers;
    /// The bar, the items to feed and the button, which go at the highest level.
    Handle<Object> feedPanel;
    /// Shown while the bag holds nothing to feed.
    Handle<Object> emptyView;
    /// A burst over the next level's cell, each time the comparison is drawn.
    Handle<SceneObjectPool> levelUpExplosionsPool;
    /// The slot whose scroll is levelled.
    Handle<KnowledgeSlotComponent> upgradeItemSlot;

    const KnowledgeUpgradeInfo& UpgradeInfo() const { return _knowledgeUpgradeInfo; }
    bool BarRunning() const { return _sliderRoutine != RoutineId::None; }

    void Open() override;
    void OnOpened() override;
    void Close() override;
    void Upgrade();
    int GetItemUpgradeExperience(const Item& item) const;
    void OnInventoryItemSelected(InventoryItem* cell);
    void UpdateMaxLevelView();
    void UpdateItemLevelsInfo();
    void UpdateLevelProgressText();
    void OnLevelUpMovementCompleted();
    /// A scroll that leaves the bag takes its experience with it; the window lets go of one it showed.
    void OnItemRemoved(const ItemPtr& item);
    void ShowEmptyState();

    void OnCreate() override;

private:
    const ItemPtr& Scroll() const;
    Routine PlayUpdateSliderValueAnimation();
    void PlayLevelUpAnimation();

    OfflineGameService& _rules;
    KnowledgeUpgradeInfo _knowledgeUpgradeInfo;
    int _sliderDeltaValue = 0;
    RoutineId _sliderRoutine = RoutineId::None;
    ListenerId _selected = ListenerId::None;
};

}  // namespace quellmor

#pragma once

#include <string>
#include <vector>

#include "battle/spawning/TeamContexts.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Binding.h"
#include "platform/ui/controls/Control.h"
#include "presentation/feed/SystemMessage.h"
#include "presentation/popup/PopupController.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/blacksmith/FuseItemSlot.h"
#include "progression/blacksmith/FusedEquipmentController.h"
#include "progression/blacksmith/InventoryItemsFilter.h"
#include "progression/blacksmith/UpgradeItemController.h"
#include "progression/inventory/InventoryItemsCollection.h"

namespace quellmor {

/// The blacksmith: it raises items level by level and fuses equal items into a better one, and from a certain
/// stage it does both by itself, one item of the bag at each fixed step, whether its window is open or not.
/// It only checks and animates: what an item becomes is the rules service's to decide.
class BlacksmithController final : public PopupController {
public:
    explicit BlacksmithController(OfflineGameService& rules);

    OfflineGameService& rules;
    const GameConfiguration& gameConfiguration;
    GameState& gameState;

    Handle<FusedEquipmentController> fusedEquipmentController;
    /// Shown while a fuse runs, it keeps the player's hands off the window.
    Handle<Object> raycaster;
    Handle<Object> mainFuseOrb;
    /// The sparks of each hammer blow, made under sparksParent.
    ObjectTemplate fuseSparksEffect;
    Handle<Object> sparksParent;
    /// The flying orbs, one for each quality; made under orbsParent.
    std::vector<ObjectTemplate> orbs;
    Handle<Object> orbsParent;
    /// Plays the hammer when it is given the trigger "Fuse", and tells of its blows.
    Handle<Animator> fuseAnimator;
    std::vector<Handle<FuseItemSlot>> slots;
    Handle<GameAnimator> gameAnimator;
    std::string hammerHitClipName = "BlockHit";
    std::string insufficientItemsErrorKey = "Blacksmith.Errors.InsufficientItems";
    std::string notMaxLevelErrorKey = "Blacksmith.Errors.NotMaxLevel";
    std::string invalidQualityError = "Blacksmith.Errors.InvalidQuality";
    Handle<InventoryItemsCollection> blacksmithInventoryItemsCollection;
    Handle<InventoryItemsFilter> inventoryItemsFilter;
    Handle<UpgradeItemController> upgradeItemController;
    /// The bag's grid, which follows what the automation does while the bag shows.
    Handle<InventoryItemsCollection> bagInventoryItemsCollection;
    Handle<PopupController> bagController;

    Handle<PlayerContext> playerContext;
    /// The first stage at which the automation and its options exist.
    int autoSettingsEnabledStage = 0;
    std::vector<Handle<Object>> settingsOptions;
    Handle<Toggle> autoFuse;
    Handle<Toggle> autoUpgrade;
    Binding<SystemMessageFeed> chatController;

    static constexpr std::string_view FuseTrigger = "Fuse";

    /// The window stays while the hammer works; over a result it closes the result first, then itself.
    void Close() override;
    void Fuse();
    void PlaySlotEmptyAnimation(FuseItemSlot& slot);
    void OnMainOrbScaled();
    void OnAnimationEvent(std::string_view eventName) override;
    void OnFusedEquipmentControllerClosed();
    static bool IsMaxLevel(const Item& item, const ItemUpgradeConfig& rule) {
        return rule.maxLevel > 0 && item.level >= rule.maxLevel;
    }
    /// Redraws the item wherever the blacksmith and the bag show it.
    void UpdateInventoryItem(const ItemPtr& item);
    bool Fusing() const { return _movingOrbsCount > 0 || _fusing; }

    void OnGameLoaded();
    void OnStageCompleted();
    void OnAutoFuseOptionChanged(bool isOn);
    void OnAutoUpgradeOptionChanged(bool isOn);
    /// Leaves the slots empty of what the bag no longer holds.
    void OnItemRemoved(const ItemPtr& removedPart);

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void EnableSettings();
    void BindToggles();
    void CompleteFuse(Items items);
    void EndFuse();
    /// The fused item's cell stays out of sight until the hammer has made it.
    void RevealFusedCell();
    /// The automation's one item of this step.
    void AutoStep();
    ItemPtr AutoUpgrade();
    void AutoFuse(ItemPtr chosen);
    const ItemUpgradeConfig* RuleOf(const Item& item) const;
    void AddSystemMessage(const SystemMessage& message) const;

    int _movingOrbsCount = 0;
    bool _fusing = false;
    bool _closeAfterResult = false;
    bool _gameLoaded = false;
    bool _settingsBound = false;
    std::size_t _autoUpdateItemIndex = 0;
    std::size_t _autoFuseItemIndex = 0;
    Items _autoFuseItems;
    Handle<InventoryItem> _fusedCell;
};

}  // namespace quellmor

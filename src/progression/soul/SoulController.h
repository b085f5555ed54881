#pragma once

#include <array>
#include <vector>

#include "core/pools/AbstractPool.h"
#include "core/rules/OfflineGameService.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Slider.h"
#include "platform/world/ParticleEffect.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/dragdrop/Movement.h"
#include "progression/views/InventoryItem.h"
#include "progression/views/StarsComponent.h"
#include "progression/views/StatList.h"

namespace quellmor {

class CharacterSoulShortInfoController;
class KnowledgeItemsCollectionController;
class KnowledgeSlotComponent;
class KnowledgeUpgradeController;

/// The soul window. The soul grows a level at a time from the sparks fed to it, and once every level of its tier is
/// full it waits for crystals to evolve into the next tier. The window also holds the knowledge slots, which the
/// soul's tier unlocks one by one. All that the soul is comes from the two totals in SoulData.
class SoulController final : public PopupController {
public:
    explicit SoulController(OfflineGameService& rules)
        : gameConfiguration(rules.gameConfiguration),
          soulData(rules.gameState.soulData),
          playerInventoryCollection(rules.gameState.playerInventoryCollection),
          _rules(rules) {}

    /// How fast the bar runs, in experience a frame.
    static constexpr float BarStep = 2;

    const GameConfiguration& gameConfiguration;
    SoulData& soulData;
    InventoryCollection& playerInventoryCollection;

    /// The enhancement item, then the evolution item. Each holds a catalogue item whose id says what is fed.
    std::array<Handle<InventoryItem>, 2> inventoryItems;
    /// Enhance, then evolve.
    std::array<Handle<Button>, 2> actionButtons;
    /// Each action's cell, hint and button.
    std::array<Handle<Object>, 2> actionRows;
    /// What a spark gives, or where sparks come from while there are none.
    Handle<LocalizedText> enhanceHint;
    /// The tier's name, with the tier's number.
    Handle<LocalizedText> levelView;
    Handle<Slider> levelSlider;
    Handle<Label> tierExperienceView;
    Handle<Object> levelBar;
    /// Shown in place of the bar once the last tier is passed.
    Handle<Object> maxTierView;
    Handle<StatList> statList;
    Handle<StatsDeltaList> statsDeltaList;
    /// Sends the gains flying into the stats at a level-up; their arrival writes the new values.
    Handle<MovementStarter> statsMovementStarterAnimation;
    Handle<StarsComponent> starsComponent;
    Handle<GameAnimator> gameAnimator;
    /// The bar's glow and the shine while the window is open.
    std::array<Handle<ParticleEffect>, 2> effects;
    /// What flies from the enhancement item into the soul.
    ObjectTemplate enhanceEffectTemplate;
    Handle<Object> effectsContainer;
    /// Where the flights end: the soul's orb.
    Handle<Object> soulTarget;
    /// The bursts that leave the stars at an evolution. Each calls OnStarExplosionCompleted when it is done.
    Handle<SceneObjectPool> starVelocityAnimationPool;
    Handle<CharacterSoulShortInfoController> soulInfo;

    std::vector<Handle<KnowledgeSlotComponent>> knowledgeSlotComponents;
    Handle<KnowledgeItemsCollectionController> knowledgeItemsCollectionController;
    Handle<KnowledgeUpgradeController> knowledgeUpgradeController;

    /// The evolve button was pressed without enough evolution items.
    Event<> onEvolutionNotAllowed;
    Event<const SoulCalculatedInfo&> OnEvolved;

    const SoulCalculatedInfo& SoulInfo() const { return _soulInfo; }
    bool BarRunning() const { return _sliderRoutine != RoutineId::None; }

    void Open() override;
    void OnOpened() override;
    void Close() override;

    void Enhance();
    void Evolve();
    void EnhanceMovementEffectReachedTarget();
    void OnSliderValueChanged(float value);
    void PlayUpdateStatsAnimation();
    void OnStarExplosionCompleted();
    void OnUpdateInventoryItemCount(const ItemPtr& item);
    void UpdateInventoryItemsAndButtonsView(bool maxTier);
    static int Count(const Items& stacks);

    // The knowledge slots.
    void OnKnowledgeItemClicked(KnowledgeSlotComponent& slot);
    void OnKnowledgeSlotClicked(KnowledgeSlotComponent& slot);
    void OnKnowledgeSlotDelete(KnowledgeSlotComponent& slot);
    void UpdateSlotView(KnowledgeSlotComponent& slot);
    /// A scroll went into the slot: it takes the slot's tag, and a scroll that held the slot before is taken off.
    void PutIntoSlot(KnowledgeSlotComponent& slot, const ItemPtr& scroll);
    void OnScrollEquippedElsewhere(const ItemPtr& scroll);
    void RepairSlots();
    /// A slotted scroll that was taken off or left the bag frees its slot. Bound to removals and to unequipping.
    void OnSlottedItemGone(const ItemPtr& item);

    void OnCreate() override;

private:
    bool PastLastTier() const;
    Items Stacks(const InventoryItem& cell) const;
    /// Shows what the cell's item has in the bag, and takes the uuid of its first stack.
    int Recount(InventoryItem& cell) const;
    bool IsSlotted(const Item& scroll) const;
    /// Puts the scroll into the first open slot that is empty, if there is one.
    bool TakeFreeSlot(const ItemPtr& scroll);
    void ShowEnhancementCount(int owned);
    void ShowEvolutionCount();
    void ShowExperienceText();
    void UpdateSlotLocks(bool rebuild);
    /// A slot above the soul's tier is locked; one at or below it offers its add button, also when it is filled.
    void ShowLock(KnowledgeSlotComponent& slot, std::size_t tier) const;
    void PlayUpdateTextAnimation(Graphic& text, GameAnimation::Action action);
    Routine PlayUpdateSliderValueAnimation();
    void StopBar();
    void PlayLevelUpAnimation(const SoulCalculatedInfo& info);
    void RebuildHeroStats() const;
    void Save() const { _rules.SaveGameState(); }

    OfflineGameService& _rules;
    SoulCalculatedInfo _soulInfo;
    float _sliderDeltaValue = 0;
    RoutineId _sliderRoutine = RoutineId::None;
    int _starExplosions = 0;
};

}  // namespace quellmor

/*
 * Runs the soul's popup: feeding sparks for experience, evolving into the next tier, and the
 * knowledge slots that the tiers open. The soul's data changes and is saved at the click, while
 * bar, stars and texts catch up by animation; _soulInfo is a snapshot worked out from that data
 * and has to be taken again after a change. Enhance sends off a flight, its landing starts the
 * bar's fill, and a full bar plays the level-up. A scroll sits in a slot because it carries the
 * slot's tag, so tags and slot views have to be changed together.
 */
#include "progression/soul/SoulController.h"

#include "battle/spawning/TeamContexts.h"
#include "core/events/GameEventsHandler.h"
#include "core/text/NumberText.h"
#include "presentation/tween/Shortcuts.h"
#include "progression/dragdrop/Movement.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/knowledge/KnowledgeItemsCollectionController.h"
#include "progression/knowledge/KnowledgeSlotComponent.h"
#include "progression/knowledge/KnowledgeUpgradeController.h"
#include "progression/soul/CharacterSoulShortInfoController.h"

namespace quellmor {
namespace {

constexpr float FlightSeconds = 0.45f;
constexpr float GlowFrom = 0.1f;

/// The bar's figures stay whole up to the costs of the later tiers: "980/1000", not "1K/1K".
constexpr NormalizationSettings BarFigures{.ThousandMinValue = 10000};

// The cost arrives as the slider's float maximum and is cut to a whole number for display.
std::string ProgressText(int experience, float levelCost) {
    return FormatText("{0}/{1}", {Utils::Normalize(std::int64_t{experience}, BarFigures),
                                  Utils::Normalize(static_cast<std::int64_t>(levelCost), BarFigures)});
}

}  // namespace

void SoulController::OnCreate() {
    PopupController::OnCreate();
    actionButtons[0]->onClick.Add(*this, &SoulController::Enhance);
    actionButtons[1]->onClick.Add(*this, &SoulController::Evolve);
    levelSlider->onValueChanged.Add(*this, &SoulController::OnSliderValueChanged);
    statsMovementStarterAnimation->onMovementCompleted.Add(*this, &SoulController::PlayUpdateStatsAnimation);
    for (const Handle<KnowledgeSlotComponent>& handle : knowledgeSlotComponents) {
        KnowledgeSlotComponent& slot = *handle;
        // Captures the slot itself and not the loop's handle, so the slots have to live as long as
        // their buttons can be clicked.
        slot.inventoryItem->onClick.Add(*this, [this, &slot] { OnKnowledgeItemClicked(slot); });
        slot.addButton->onClick.Add(*this, [this, &slot] { OnKnowledgeSlotClicked(slot); });
        slot.removeButton->onClick.Add(*this, [this, &slot] { OnKnowledgeSlotDelete(slot); });
    }
    _rules.onItemAwarded.Add(*this, &SoulController::OnUpdateInventoryItemCount);
    _rules.onItemRemoved.Add(*this, &SoulController::OnUpdateInventoryItemCount);
    // Bound to removal as well as to unequipping, so it may run twice for one scroll; the second
    // time it finds the slot already reset.
    _rules.onItemRemoved.Add(*this, &SoulController::OnSlottedItemGone);
    auto& equipment = EquipmentEventsHandler::Instance(*this);
    equipment.onItemUnEquipped.Add(*this, &SoulController::OnSlottedItemGone);
    equipment.onItemEquipped.Add(*this, &SoulController::OnScrollEquippedElsewhere);
    // The slots are read from the items' tags, so the repair has to wait until the game is loaded.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &SoulController::RepairSlots);
}

// The list has one cost per tier. With six costs, index 5 is the last tier that can be fed and
// index 6 is past the end, so code that looks up a cost by tier has to ask this first.
bool SoulController::PastLastTier() const {
    return _soulInfo.tierIndex >= std::ssize(gameConfiguration.soulConfiguration.tierExperiencePerLevelList);
}

// Draws the whole view anew from the soul's data and drops what an earlier opening left over: the
// experience owed to the bar, the count of star explosions and the effects.
void SoulController::Open() {
    _soulInfo = soulData.GetSoulCalculatedInfo(gameConfiguration);
    _sliderDeltaValue = 0;
    _starExplosions = 0;
    for (const Handle<ParticleEffect>& effect : effects) effect->Owner().SetActive(false);

    if (_soulInfo.requireEvolution) {
        ShowEvolutionCount();
    } else {
        ShowEnhancementCount(Recount(*inventoryItems[0]));
    }

    const bool pastLastTier = PastLastTier();
    levelBar->SetActive(!pastLastTier);
    maxTierView->SetActive(pastLastTier);
    if (!pastLastTier) {
        // The maximum goes in before the text and the value, as ShowExperienceText reads the
        // level's cost from the slider.
        levelSlider->maxValue =
            static_cast<float>(gameConfiguration.soulConfiguration.tierExperiencePerLevelList[_soulInfo.tierIndex]);
        ShowExperienceText();
    }
    levelView->SetArgs({_soulInfo.tierIndex + 1});
    levelSlider->SetValue(static_cast<float>(_soulInfo.currentLevelExperience));
    // Called outright, so the glow fits the bar even if setting the value raised no change; the
    // effects were all turned off above.
    OnSliderValueChanged(levelSlider->Value());
    starsComponent->UpdateCount(_soulInfo.levelIndex);
    statList->SetStats(_soulInfo.stats);
    statsDeltaList->SetDeltaStats(gameConfiguration.soulStatsIncreasePerLevel);

    UpdateInventoryItemsAndButtonsView(pastLastTier);
    soulInfo->OnPopupOpened(_soulInfo);
    UpdateSlotLocks(true);
    PopupController::Open();
}

void SoulController::OnOpened() {
    PopupController::OnOpened();
    // This effect is on only while the popup is fully open: it starts after the opening and goes
    // off before the closing begins.
    effects[1]->Owner().SetActive(true);
}

void SoulController::Close() {
    effects[1]->Owner().SetActive(false);
    PopupController::Close();
}

Items SoulController::Stacks(const InventoryItem& cell) const {
    return playerInventoryCollection.FindById(cell.Item()->id);
}

int SoulController::Count(const Items& stacks) {
    int count = 0;
    // One item can lie in several stacks. The sum stops at the largest int instead of wrapping
    // round to a negative count, which would read as owning nothing.
    for (const ItemPtr& stack : stacks) count = SaturatingAdd(count, stack->count);
    return count;
}

// Counts the stacks of the cell's item and also points the cell at the first of them: stacks of 40
// and 7 give 47 and the uuid of the 40. Enhance removes a copy of the cell's item, so the cell has
// to name a stack that is still owned. With no stacks the uuid stays as it was and the count is 0.
int SoulController::Recount(InventoryItem& cell) const {
    const Items stacks = Stacks(cell);
    if (!stacks.empty()) cell.Item()->uuid = stacks.front()->uuid;
    return Count(stacks);
}

void SoulController::ShowEnhancementCount(int owned) {
    inventoryItems[0]->UpdateCount(owned);
    actionButtons[0]->SetInteractable(owned > 0);
    enhanceHint->SetLocalizedKey(owned > 0 ? "Soul.EnhanceHint" : "Soul.NoSparks");
}

void SoulController::ShowEvolutionCount() {
    // Throws for a tier without an entry, so callers come here only while an evolution is due.
    const int required = gameConfiguration.soulConfiguration.evolutionItemsPerTier.at(_soulInfo.tierIndex);
    inventoryItems[1]->UpdateCountOfRequired(Recount(*inventoryItems[1]), required);
}

void SoulController::ShowExperienceText() {
    tierExperienceView->SetText(ProgressText(_soulInfo.currentLevelExperience, levelSlider->maxValue));
}

// Past the last tier both flags are false and both rows disappear; before it exactly one row
// shows.
void SoulController::UpdateInventoryItemsAndButtonsView(bool maxTier) {
    const bool evolve = !maxTier && _soulInfo.requireEvolution;
    const bool enhance = !maxTier && !_soulInfo.requireEvolution;
    inventoryItems[0]->Owner().SetActive(enhance);
    actionButtons[0]->Owner().SetActive(enhance);
    inventoryItems[1]->Owner().SetActive(evolve);
    actionButtons[1]->Owner().SetActive(evolve);
    actionRows[0]->SetActive(enhance);
    actionRows[1]->SetActive(evolve);
}

void SoulController::Enhance() {
    // The snapshot is otherwise renewed when a flight lands. Quick clicks would work with an old
    // one and feed the soul beyond the point where it has to evolve.
    _soulInfo = soulData.GetSoulCalculatedInfo(gameConfiguration);
    if (_soulInfo.requireEvolution || PastLastTier()) return;
    InventoryItem& cell = *inventoryItems[0];
    if (Recount(cell) <= 0) return;

    _rules.RemoveItem(*Item::Of(*cell.Item(), 1), true);
    const int experience = gameConfiguration.soulConfiguration.enhancementItemExperience;
    soulData.totalExperience = SaturatingAdd(soulData.totalExperience, experience);
    // Experience owed to the bar. It is booked at the click, so a fill already running takes it in
    // without waiting for this flight.
    _sliderDeltaValue += static_cast<float>(experience);
    // Saved before the flight starts: if the game ends on the way, only the animation is lost.
    Save();

    effectsContainer->Spawn([this, &cell](Object& flight) {
        enhanceEffectTemplate(flight);
        auto& movement = flight.Add<Movement>();
        movement.from = cell.Owner();
        movement.target = soulTarget;
        movement.duration = FlightSeconds;
        movement.destroyOnComplete = true;
        movement.onComplete.Add(*this, &SoulController::EnhanceMovementEffectReachedTarget);
    });
}

void SoulController::EnhanceMovementEffectReachedTarget() {
    _soulInfo = soulData.GetSoulCalculatedInfo(gameConfiguration);
    PlayUpdateTextAnimation(*tierExperienceView, [this] { ShowExperienceText(); });
    // One fill at a time. A running one works off the added experience, and a second beside it
    // would move the bar at double speed.
    if (_sliderRoutine == RoutineId::None) _sliderRoutine = StartRoutine(PlayUpdateSliderValueAnimation());
    if (_soulInfo.requireEvolution) {
        ShowEvolutionCount();
        UpdateInventoryItemsAndButtonsView(false);
    }
}

// Works off the owed experience one step per frame. With 50 owed and the bar at 80 of 100, it runs
// to 100, plays the level-up, goes on from 0 and stops at 30, if the steps come out even.
Routine SoulController::PlayUpdateSliderValueAnimation() {
    while (_sliderDeltaValue > 0) {
        co_await EndOfFrame;
        _sliderDeltaValue -= BarStep;
        Slider& bar = *levelSlider;
        bar.SetValue(bar.Value() + BarStep);
        if (bar.Value() < bar.maxValue) continue;
        PlayLevelUpAnimation(_soulInfo);
        // The bar may still be levels behind the soul, so the stars tell whether the tier is full: then the bar
        // stays full for the evolution and plays its level-up once.
        if (starsComponent->LitCount() >= gameConfiguration.soulConfiguration.maxLevelsPerTier) {
            _sliderDeltaValue = 0;
            break;
        }
        // Feeding never leaves the tier, so the next level costs as much as this one.
        bar.SetValue(bar.Value() - bar.maxValue);
    }
    // Tells the next landing that no fill is running; otherwise it would not start one.
    _sliderRoutine = RoutineId::None;
}

// A fill still running belongs to the old tier: left alone, it would run on into the new tier's bar.
void SoulController::StopBar() {
    // A stopped routine never reaches its own last line, so the id has to be cleared here.
    if (_sliderRoutine != RoutineId::None) StopRoutine(_sliderRoutine);
    _sliderRoutine = RoutineId::None;
    _sliderDeltaValue = 0;
}

void SoulController::OnSliderValueChanged(float) {
    // On a level of 1000 the glow starts just above 100.
    effects[0]->Owner().SetActive(levelSlider->Fraction() > GlowFrom);
}

void SoulController::PlayLevelUpAnimation(const SoulCalculatedInfo& info) {
    starsComponent->AnimateNext();
    // The hero's stats follow the bar and not the click, so they rise together with the star.
    RebuildHeroStats();
    // Enabling it starts the movement, and its completion calls PlayUpdateStatsAnimation, so the
    // figures change only once the movement has arrived.
    statsMovementStarterAnimation->SetEnabled(true);
    PlayUpdateTextAnimation(levelView->TmpText(),
                            [this, tier = info.tierIndex + 1] { levelView->SetArgs({tier}); });
}

// Matches rows to stats by type, so their order may differ; a row without a stat keeps its text.
// Each stat is captured by copy, since _soulInfo may be replaced before the animation gets to it.
void SoulController::PlayUpdateStatsAnimation() {
    for (const Handle<StatItemComponent>& row : statList->components) {
        const StatType type = row->definition.type;
        const auto stat = std::ranges::find(_soulInfo.stats, type, &ItemStat::type);
        if (stat == _soulInfo.stats.end()) continue;
        PlayUpdateTextAnimation(*row->value, [this, value = *stat] { statList->UpdateStat(value); });
    }
}

void SoulController::PlayUpdateTextAnimation(Graphic& text, GameAnimation::Action action) {
    Utils::PlayUpdateTextAnimation(*gameAnimator, text, std::move(action));
}

void SoulController::Evolve() {
    // The cell's mark decides whether the refusal is announced. The checks after it go by the data
    // and return silently.
    if (inventoryItems[1]->disable->Enabled()) {
        onEvolutionNotAllowed.Raise();
        return;
    }
    if (!_soulInfo.requireEvolution) return;
    const int required = gameConfiguration.soulConfiguration.evolutionItemsPerTier.at(_soulInfo.tierIndex);
    // Counted again at the click, as the figure on the cell may be older than the bag.
    if (Recount(*inventoryItems[1]) < required) return;

    _rules.RemoveItems(inventoryItems[1]->Item()->id, required, true);
    soulData.totalEvolutionItemsSpent = SaturatingAdd(soulData.totalEvolutionItemsSpent, required);
    StopBar();
    _soulInfo = soulData.GetSoulCalculatedInfo(gameConfiguration);
    Save();

    // One explosion per star is counted here and counted down in OnStarExplosionCompleted, which
    // redraws the soul after the last.
    for (const Handle<Image>& star : starsComponent->icons) {
        starVelocityAnimationPool->EnableAtPosition(star->Owner());
        ++_starExplosions;
    }
    starsComponent->Reset();

    const bool pastLastTier = PastLastTier();
    UpdateInventoryItemsAndButtonsView(pastLastTier);
    if (!pastLastTier) ShowEnhancementCount(Recount(*inventoryItems[0]));
    levelBar->SetActive(!pastLastTier);
    maxTierView->SetActive(pastLastTier);
    // The bar is emptied under the old maximum first; past the last tier it stays at 0, as there
    // is no next cost to show.
    levelSlider->SetValue(0);
    if (!pastLastTier) {
        levelSlider->maxValue =
            static_cast<float>(gameConfiguration.soulConfiguration.tierExperiencePerLevelList[_soulInfo.tierIndex]);
        levelSlider->SetValue(static_cast<float>(_soulInfo.currentLevelExperience));
        PlayUpdateTextAnimation(*tierExperienceView, [this] { ShowExperienceText(); });
    }
    starsComponent->UpdateCount(_soulInfo.levelIndex);
    PlayUpdateTextAnimation(levelView->TmpText(),
                            [this, tier = _soulInfo.tierIndex + 1] { levelView->SetArgs({tier}); });
    statList->SetStats(_soulInfo.stats);
    RebuildHeroStats();

    // Raised once the snapshot, the save and the hero's stats are up to date, so listeners meet
    // the new tier throughout.
    OnEvolved.Raise(_soulInfo);
    // An evolution opens slots but moves no scroll, so only the locks are drawn again.
    UpdateSlotLocks(false);
}

void SoulController::OnStarExplosionCompleted() {
    // Open sets the count to 0, so an explosion that ends afterwards brings it to -1; the test
    // still holds and merely redraws the current tier.
    if (--_starExplosions <= 0) soulInfo->OnPopupOpened(_soulInfo);
}

void SoulController::OnUpdateInventoryItemCount(const ItemPtr& item) {
    // Nothing to update while the popup is closed, as Open counts afresh.
    if (!canvas->Enabled()) return;
    InventoryItem& evolution = *inventoryItems[1];
    InventoryItem& enhancement = *inventoryItems[0];
    // Past the last tier there is no required number to look up, so the evolution cell is left
    // alone.
    if (item->id == evolution.Item()->id && !PastLastTier()) {
        const int required = gameConfiguration.soulConfiguration.evolutionItemsPerTier.at(_soulInfo.tierIndex);
        // Counted at once and captured by value; the animation shows this figure when it gets
        // there.
        const int owned = Recount(evolution);
        PlayUpdateTextAnimation(
            *evolution.count, [&evolution, owned, required] { evolution.UpdateCountOfRequired(owned, required); });
    } else if (item->id == enhancement.Item()->id) {
        const int owned = Recount(enhancement);
        PlayUpdateTextAnimation(*enhancement.count, [this, owned] { ShowEnhancementCount(owned); });
    }
}

void SoulController::RebuildHeroStats() const {
    if (PlayerContext* side = PlayerContext::Instance(GetScene())) side->UpdateStatsIgnoreHealth();
}

// Knowledge slots.

void SoulController::UpdateSlotLocks(bool rebuild) {
    for (std::size_t tier = 0; tier < knowledgeSlotComponents.size(); ++tier) {
        KnowledgeSlotComponent& slot = *knowledgeSlotComponents[tier];
        if (rebuild) slot.Insert(playerInventoryCollection.TryFindByTag(slot.slotTag));
        ShowLock(slot, tier);
    }
}

void SoulController::ShowLock(KnowledgeSlotComponent& slot, std::size_t tier) const {
    // Slot i opens with tier i: at tier index 2, slots 0 to 2 are open and slot 3 onwards is
    // locked.
    const bool locked = std::cmp_greater(tier, _soulInfo.tierIndex);
    slot.lockObject->SetActive(locked);
    slot.addButton->Owner().SetActive(!locked);
}

void SoulController::UpdateSlotView(KnowledgeSlotComponent& slot) {
    slot.Insert(playerInventoryCollection.TryFindByTag(slot.slotTag));
    // The slot's place in the list is its tier, so the slot passed in has to be one of the list's
    // own.
    const auto place = std::ranges::find(knowledgeSlotComponents, &slot, &Handle<KnowledgeSlotComponent>::Get);
    ShowLock(slot, static_cast<std::size_t>(place - knowledgeSlotComponents.begin()));
}

void SoulController::OnKnowledgeItemClicked(KnowledgeSlotComponent& slot) {
    if (!slot.Item()) return;
    // Set before Open, which is given no slot of its own.
    knowledgeUpgradeController->upgradeItemSlot = slot;
    knowledgeUpgradeController->Open();
}

void SoulController::OnKnowledgeSlotClicked(KnowledgeSlotComponent& slot) {
    knowledgeItemsCollectionController->knowledgeSlotComponent = slot;
    knowledgeItemsCollectionController->Open();
}

void SoulController::OnKnowledgeSlotDelete(KnowledgeSlotComponent& slot) {
    // Holds the scroll by its own pointer, as the slot is emptied before the work is done.
    const ItemPtr scroll = slot.Item();
    if (!scroll) return;
    // The tags are taken off directly and not through the equipment handler, so this method itself
    // has to reset the view, rebuild the stats and save.
    scroll->RemoveTag(slot.slotTag);
    scroll->RemoveTag(ItemTag::Equipped);
    slot.Reset();
    RebuildHeroStats();
    Save();
}

// Clears the slot's tag from any other scroll first, because the view looks up a single scroll by
// that tag. Adding the Equipped tag, rebuilding the stats and saving are left to the caller.
void SoulController::PutIntoSlot(KnowledgeSlotComponent& slot, const ItemPtr& scroll) {
    for (const ItemPtr& held : playerInventoryCollection.FindAllByTag(slot.slotTag)) {
        if (held == scroll) continue;
        held->RemoveTag(slot.slotTag);
        held->RemoveTag(ItemTag::Equipped);
    }
    scroll->AddTag(slot.slotTag);
    UpdateSlotView(slot);
}

bool SoulController::IsSlotted(const Item& scroll) const {
    return std::ranges::any_of(knowledgeSlotComponents,
                               [&scroll](const auto& slot) { return scroll.HasTag(slot->slotTag); });
}

// Takes the lowest open slot without a scroll: at tier index 1 with slot 0 filled, that is slot 1.
// The caller has to save.
bool SoulController::TakeFreeSlot(const ItemPtr& scroll) {
    // Worked out afresh, since this also runs while the popup is closed and _soulInfo may be old.
    const SoulCalculatedInfo info = soulData.GetSoulCalculatedInfo(gameConfiguration);
    for (std::size_t tier = 0; tier < knowledgeSlotComponents.size() && std::cmp_less_equal(tier, info.tierIndex);
         ++tier) {
        KnowledgeSlotComponent& slot = *knowledgeSlotComponents[tier];
        if (playerInventoryCollection.TryFindByTag(slot.slotTag)) continue;
        scroll->AddTag(slot.slotTag);
        // A closed popup needs no redraw, as Open fills the slots from the tags.
        if (canvas->Enabled()) UpdateSlotView(slot);
        return true;
    }
    return false;
}

// A scroll is worn only in a slot, so one equipped from the bag takes the first free slot that is open, or is
// taken off again when there is none.
void SoulController::OnScrollEquippedElsewhere(const ItemPtr& scroll) {
    // While the collection window is open, scrolls equipped there are not given a slot here.
    if (scroll->itemType != ItemType::Knowledge || knowledgeItemsCollectionController->IsOpen()) return;
    if (IsSlotted(*scroll)) return;
    if (TakeFreeSlot(scroll)) return Save();
    EquipmentEventsHandler::Instance(*this).UnEquip(scroll);
    _rules.PublishError(_rules.localization.GetLocalized("Soul.NoFreeSlot"));
}

// A game saved while a filled slot could take a second scroll may hold two in one slot; the first keeps it. A
// scroll in a slot is worn, and a worn one without a slot takes a free one or comes off.
void SoulController::RepairSlots() {
    for (const Handle<KnowledgeSlotComponent>& slot : knowledgeSlotComponents) {
        const Items held = playerInventoryCollection.FindAllByTag(slot->slotTag);
        for (std::size_t index = 0; index < held.size(); ++index) {
            // If one slot holds scrolls A and B, A is marked as worn and B loses both tags.
            if (index == 0) {
                held[index]->AddTag(ItemTag::Equipped);
            } else {
                held[index]->RemoveTag(slot->slotTag);
                held[index]->RemoveTag(ItemTag::Equipped);
            }
        }
    }
    // Has to follow the first pass: a scroll put out of a shared slot is no longer worn by now, so
    // it is not given another slot.
    for (const ItemPtr& scroll : playerInventoryCollection.FindAllByType(ItemType::Knowledge)) {
        if (scroll->HasTag(ItemTag::Equipped) && !IsSlotted(*scroll) && !TakeFreeSlot(scroll))
            scroll->RemoveTag(ItemTag::Equipped);
    }
}

void SoulController::OnSlottedItemGone(const ItemPtr& item) {
    for (std::size_t tier = 0; tier < knowledgeSlotComponents.size(); ++tier) {
        KnowledgeSlotComponent& slot = *knowledgeSlotComponents[tier];
        const ItemPtr held = slot.Item();
        // Compared by uuid and not by pointer, so another object for the same scroll still
        // matches.
        if (!held || held->uuid != item->uuid) continue;
        const bool inBag = playerInventoryCollection.FindByUuid(held->uuid) && held->count > 0;
        // A scroll that is still in the bag and still worn keeps its slot, for instance when only
        // part of its stack was removed.
        if (inBag && held->HasTag(ItemTag::Equipped)) continue;
        held->RemoveTag(slot.slotTag);
        held->RemoveTag(ItemTag::Equipped);
        // From here on the slot has no scroll, so a second event for the same one passes it by.
        slot.Reset();
        ShowLock(slot, tier);
        RebuildHeroStats();
        Save();
    }
}

}  // namespace quellmor

/*
 * Feeds bag items to the scroll in a soul slot to raise its level; upgradeItemSlot must be set
 * before Open. Open reads the scroll's progress into _knowledgeUpgradeInfo, which the progress
 * text, the bar and the max-level view are drawn from. Upgrade turns the selected item into
 * experience, stores it, refreshes that info and adds to _sliderDeltaValue, which a routine pays
 * out to the bar frame by frame. When the bar fills, a level-up animation plays, and its end
 * refreshes the level views.
 */
#include "progression/knowledge/KnowledgeUpgradeController.h"

#include <cmath>

#include "battle/spawning/TeamContexts.h"
#include "core/text/NumberText.h"
#include "core/util/Rounding.h"
#include "presentation/tween/Shortcuts.h"
#include "progression/knowledge/KnowledgeSlotComponent.h"
#include "progression/soul/SoulController.h"

namespace quellmor {

void KnowledgeUpgradeController::OnCreate() {
    PopupController::OnCreate();
    upgradeButton->onClick.Add(*this, &KnowledgeUpgradeController::Upgrade);
    inventoryItemSelection->onInventoryItemSelected.Add(*this,
                                                        &KnowledgeUpgradeController::OnInventoryItemSelected);
    _rules.onItemRemoved.Add(*this, &KnowledgeUpgradeController::OnItemRemoved);
}

const ItemPtr& KnowledgeUpgradeController::Scroll() const {
    return upgradeItemSlot->Item();
}

void KnowledgeUpgradeController::Open() {
    if (!upgradeItemSlot || !Scroll()) return;
    const ItemPtr& scroll = Scroll();
    // Read first: the max-level view, the progress text and the bar below are all drawn from it.
    _knowledgeUpgradeInfo = soulData.GetKnowledgeUpgradeInfo(*scroll, gameConfiguration.soulConfiguration);
    UpdateMaxLevelView();
    // Drops what an earlier bar animation had still to pay out.
    _sliderDeltaValue = 0;
    itemNameView->SetLocalizedKey(scroll->localizedNameKey);
    UpdateItemLevelsInfo();
    UpdateLevelProgressText();
    levelSlider->maxValue = static_cast<float>(_knowledgeUpgradeInfo.maxLevelExperience);
    levelSlider->SetValue(static_cast<float>(_knowledgeUpgradeInfo.currentLevelExperience));
    expIncrementPerUpgradeText->Owner().SetActive(false);
    PopupController::Open();
    ShowEmptyState();
}

void KnowledgeUpgradeController::OnOpened() {
    _selected = inventoryItemSelection->onInventoryItemSelected.Add(*itemSelectionAdapter,
                                                                    &ItemSelectionAdapter::OnItemSelected);
    // The selection may be older than this opening, so the adapter and the gain label are told of
    // it by hand.
    itemSelectionAdapter->OnItemSelected(inventoryItemSelection->selected.Get());
    OnInventoryItemSelected(inventoryItemSelection->selected.Get());
    PopupController::OnOpened();
}

void KnowledgeUpgradeController::Close() {
    inventoryItemSelection->onInventoryItemSelected.Remove(_selected);
    PopupController::Close();
}

// A plain item is worth the base for its quality. A Knowledge item is worth that base times a
// multiplier, plus what it had itself earned: base 100, multiplier 1.5 and 40 earned give 190.
int KnowledgeUpgradeController::GetItemUpgradeExperience(const Item& item) const {
    const SoulConfiguration& soul = gameConfiguration.soulConfiguration;
    const auto quality = static_cast<std::size_t>(item.quality);
    const int base = soul.knowledgeExperiencePerItem.at(quality);
    if (item.itemType != ItemType::Knowledge) return base;
    int experience = Saturate<int>(
        Utils::RoundToLong(soul.knowledgeExperienceMultipliers.at(quality) * static_cast<float>(base)));
    if (const KnowledgeData* own = soulData.GetKnowledgeData(item.uuid, false))
        experience = SaturatingAdd(experience, own->totalExperience);
    return experience;
}

void KnowledgeUpgradeController::OnInventoryItemSelected(InventoryItem* cell) {
    if (!cell || !cell->Item()) {
        expIncrementPerUpgradeText->Owner().SetActive(false);
        return;
    }
    expIncrementPerUpgradeText->SetText(FormatText("+{0}", {GetItemUpgradeExperience(*cell->Item())}));
    expIncrementPerUpgradeText->Owner().SetActive(true);
}

void KnowledgeUpgradeController::Upgrade() {
    InventoryItem* cell = inventoryItemSelection->selected.Get();
    if (!cell || !cell->Item()) {
        _rules.PublishError(_rules.localization.GetLocalized("Errors.ItemNotSelected"));
        return;
    }
    const ItemPtr fed = cell->Item();
    const ItemPtr scroll = Scroll();
    if (!scroll || _knowledgeUpgradeInfo.isMaxLevel || fed->count <= 0) return;

    // Worked out before RemoveItem, since OnItemRemoved erases the record of a scroll that has
    // left the bag, and that record counts towards its worth. The cap keeps experience beyond the
    // top level from being stored: a worth of 190 with 120 left to the top adds 120.
    const int gained = std::min(GetItemUpgradeExperience(*fed), _knowledgeUpgradeInfo.expToMaxLevel);
    _rules.RemoveItem(*Item::Of(*fed, 1), true);
    KnowledgeData& record = *soulData.GetKnowledgeData(scroll->uuid, true);
    record.totalExperience = SaturatingAdd(record.totalExperience, gained);
    _knowledgeUpgradeInfo = soulData.GetKnowledgeUpgradeInfo(*scroll, gameConfiguration.soulConfiguration);

    // Rounded to a whole number, measured by the size of the level now reached: 140 over 100 gives
    // 1 and is added as it is, 250 over 100 gives 2 and takes the other branch.
    const float levels =
        std::nearbyint(static_cast<float>(gained) / static_cast<float>(_knowledgeUpgradeInfo.maxLevelExperience));
    if (levels < 2) {
        _sliderDeltaValue = SaturatingAdd(_sliderDeltaValue, gained);
    } else {
        // Several levels at once fill the bar once, then run on to where the scroll now stands.
        const auto rest = static_cast<int>(levelSlider->maxValue - levelSlider->Value());
        // At 30 of 100, a gain of 250 that leaves 80 in the new level adds 70 + 80 = 150: the bar
        // runs to 100, wraps to 0 and ends at 80.
        _sliderDeltaValue =
            SaturatingAdd(_sliderDeltaValue, SaturatingAdd(rest, _knowledgeUpgradeInfo.currentLevelExperience));
    }
    scroll->level = _knowledgeUpgradeInfo.level;

    _rules.SaveGameState();
    if (PlayerContext* side = PlayerContext::Instance(GetScene())) side->UpdateStatsIgnoreHealth();
    Utils::PlayUpdateTextAnimation(*gameAnimator, *levelProgressText, [this] { UpdateLevelProgressText(); });
    // A running routine picks up the raised _sliderDeltaValue by itself; a second one would move
    // the same bar alongside it.
    if (_sliderRoutine == RoutineId::None) _sliderRoutine = StartRoutine(PlayUpdateSliderValueAnimation());
}

Routine KnowledgeUpgradeController::PlayUpdateSliderValueAnimation() {
    while (_sliderDeltaValue > 0) {
        co_await EndOfFrame;
        Slider& bar = *levelSlider;
        // The smallest of the room left in the bar, BarStep and the amount still owed, so a step
        // passes neither the bar's end nor the target.
        const int step = std::min({static_cast<int>(bar.maxValue - bar.Value()), BarStep, _sliderDeltaValue});
        _sliderDeltaValue -= step;
        bar.SetValue(bar.Value() + static_cast<float>(step));
        if (bar.Value() < bar.maxValue) continue;
        PlayLevelUpAnimation();
        bar.SetValue(bar.Value() - bar.maxValue);
    }
    _sliderRoutine = RoutineId::None;
}

void KnowledgeUpgradeController::PlayLevelUpAnimation() {
    Log::Info("Play level up");
    if (upgradeItemSlot) soulController->UpdateSlotView(*upgradeItemSlot);
    Object& next = inventoryItems[1]->Owner();
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Scale(next, Vec2::All(1.15f), Utils::QuickMotion)
                           ->Scale(next, Vec2::All(1), Utils::QuickMotion)
                           ->Execute(*this, &KnowledgeUpgradeController::OnLevelUpMovementCompleted));
}

void KnowledgeUpgradeController::OnLevelUpMovementCompleted() {
    // The slot may have been emptied while the animation ran.
    if (!upgradeItemSlot || !Scroll()) return;
    UpdateItemLevelsInfo();
    UpdateMaxLevelView();
}

void KnowledgeUpgradeController::UpdateItemLevelsInfo() {
    const ItemPtr& scroll = Scroll();
    // Side 0 shows the scroll itself and side 1 an item made one level higher: a scroll at level 4
    // stands beside level 5.
    const std::array<ItemPtr, 2> shown{scroll, Item::OfLevel(*scroll, scroll->level + 1)};
    for (std::size_t side = 0; side < shown.size(); ++side) {
        inventoryItems[side]->SetItem(shown[side]);
        descriptions[side]->SetText(_rules.GetKnowledgeDescription(*shown[side]));
        levelLabels[side]->SetArgs({shown[side]->level});
    }
    levelUpExplosionsPool->EnableAtPosition(inventoryItems[1]->Owner());
}

void KnowledgeUpgradeController::UpdateMaxLevelView() {
    const bool top = _knowledgeUpgradeInfo.isMaxLevel;
    upgradeButton->Owner().SetActive(!top);
    feedPanel->SetActive(!top);
    containers[0]->SetActive(!top);
    containers[1]->SetActive(top);
}

void KnowledgeUpgradeController::UpdateLevelProgressText() {
    levelProgressText->SetText(
        FormatText("{0}/{1}", {Utils::Normalize(std::int64_t{_knowledgeUpgradeInfo.currentLevelExperience}),
                               Utils::Normalize(std::int64_t{_knowledgeUpgradeInfo.maxLevelExperience})}));
}

void KnowledgeUpgradeController::OnItemRemoved(const ItemPtr& item) {
    // The data goes only when the uuid is no longer in the bag; a stack that is merely smaller
    // keeps it.
    if (item->itemType == ItemType::Knowledge && !_rules.gameState.playerInventoryCollection.FindByUuid(item->uuid))
        soulData.RemoveKnowledgeData(item->uuid);
    // The slot may have let go of the scroll already.
    if (IsOpen() && (!upgradeItemSlot || !Scroll() || Scroll()->uuid == item->uuid)) Close();
}

void KnowledgeUpgradeController::ShowEmptyState() {
    const bool empty = inventoryItemsCollection->InventoryItems.empty();
    emptyView->SetActive(empty);
    upgradeButton->SetInteractable(!empty);
}

}  // namespace quellmor

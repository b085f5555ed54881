/*
 * Runs a fuse by hand and keeps the window in step with the automation. Fuse checks the slots,
 * locks the window and starts two things at once: the shrinking of the items, whose end calls
 * CompleteFuse to make the new item, and the flight of the orbs, whose last landing swings the
 * hammer. The hammer's animation events then show the result, and closing that ends the fuse.
 * _fusing spans this whole path, and Close, OnItemRemoved and a second Fuse heed it. Options are
 * bound once the game is loaded and the stage is reached.
 */
#include "progression/blacksmith/BlacksmithController.h"

#include <set>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "presentation/audio/AudioController.h"
#include "progression/dragdrop/Movement.h"

namespace quellmor {
namespace {

/// How long the items on the anvil take to shrink into orbs, and the orbs to reach the middle.
constexpr float ShrinkDuration = 0.25f;
// An orb waits out the shrinking before it flies, so it lands 0.25 + 0.4 = 0.65 seconds after the
// start. The rules have about 0.4 seconds from CompleteFuse to the hammer's trigger.
constexpr float OrbFlight = 0.4f;

}  // namespace

BlacksmithController::BlacksmithController(OfflineGameService& rules)
    : rules(rules), gameConfiguration(rules.gameConfiguration), gameState(rules.gameState) {}

void BlacksmithController::OnCreate() {
    rules.onItemRemoved.Add(*this, &BlacksmithController::OnItemRemoved);
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(*this, &BlacksmithController::OnGameLoaded);
}

void BlacksmithController::Close() {
    if (!Fusing()) return PopupController::Close();
    // Without a result on show the hammer is still at work and the call does nothing. With one,
    // the closing goes on in OnFusedEquipmentControllerClosed, so the flag must be set before the
    // result is told to close.
    if (fusedEquipmentController->Owner().Active()) {
        _closeAfterResult = true;
        fusedEquipmentController->Close();
    }
}

void BlacksmithController::Fuse() {
    if (Fusing()) return;
    Items items;
    std::set<int> maxLevels;
    std::set<Quality> qualities;
    std::set<std::string> uuids;
    for (const Handle<FuseItemSlot>& slot : slots) {
        const ItemPtr& item = slot->Item();
        // An item that lay in two slots would be taken once and counted twice.
        if (!item || !uuids.insert(item->uuid).second) {
            PlaySlotEmptyAnimation(*slot);
            continue;
        }
        items.push_back(item);
        const ItemUpgradeConfig& rule = gameConfiguration.GetItemUpgradeConfig(*item);
        qualities.insert(item->quality);
        // Being a set, it folds equal levels together: three items at level 10 of 10 leave one
        // entry, tops of 10 and 12 leave two, and no item at its top leaves none. The check below
        // passes exactly one.
        if (item->level >= rule.maxLevel) maxLevels.insert(item->level);
    }

    const auto refuse = [this](const std::string& key) {
        rules.PublishError(rules.localization.GetLocalized(key));
    };
    if (items.size() < slots.size()) return refuse(insufficientItemsErrorKey);
    // At least one item must be at its top level, and all that are must be at the same one.
    if (maxLevels.size() != 1) return refuse(notMaxLevelErrorKey);
    if (qualities.size() != 1) return refuse(invalidQualityError);
    const Item& first = *items.front();
    if (first.quality == Quality::Legendary && first.starLevel >= 5) return refuse("Errors.MaxFuseGrade");
    if (first.HasTag(ItemTag::Jewelry)) return refuse("Errors.JewelryCanNotFuse");

    // Set before anything is animated: from here a second press is turned away, and OnItemRemoved
    // leaves the slots alone while their items are shrinking or being used up.
    _fusing = true;
    if (raycaster) raycaster->SetActive(true);
    _movingOrbsCount = static_cast<int>(slots.size());
    mainFuseOrb->SetActive(true);

    const ParallelPtr shrink = GameAnimation::Parallel();
    for (const Handle<FuseItemSlot>& slot : slots) {
        shrink->Append(ScaleAnimation::Create(slot->inventoryItem->Owner(), {}, ShrinkDuration));
        const auto quality = static_cast<std::size_t>(slot->Item()->quality);
        // Orbs are indexed by the quality's numeric value. A quality beyond the list takes the
        // first orb, and an empty list makes at() throw.
        Object& orb = orbsParent->Spawn(orbs.at(quality < orbs.size() ? quality : 0));
        orb.SetWorldPosition(slot->itemContainer->WorldPosition());
        auto& flight = orb.Add<Movement>();
        flight.target = mainFuseOrb;
        flight.delay = ShrinkDuration;
        flight.duration = OrbFlight;
        flight.destroyOnComplete = true;
        flight.onComplete.Add(*this, &BlacksmithController::OnMainOrbScaled);
    }
    // The items are captured by value because the callback runs after this method has returned.
    gameAnimator->Play(shrink->OnComplete(*this, [this, items] { CompleteFuse(items); }));
}

void BlacksmithController::CompleteFuse(Items items) {
    // The automation may have taken an item away while it shrank; a fuse without it would make something of
    // nothing.
    const auto owned = [this](const ItemPtr& item) {
        return gameState.playerInventoryCollection.FindByUuid(item->uuid) != nullptr;
    };
    // Nothing has been used up yet at this point, so giving up costs the player no item: the slots
    // are emptied and the window is unlocked.
    if (!std::ranges::all_of(items, owned)) {
        for (const Handle<FuseItemSlot>& slot : slots) slot->ResetItem();
        return EndFuse();
    }
    InventoryItemsCollection& grid = *blacksmithInventoryItemsCollection;
    // While the rules make the item, the grid's hook is swapped for one that remembers the new
    // cell and hides it. The former hook must be put back straight after, or cells added later
    // would be hidden as well.
    auto shown = std::exchange(grid.InventoryItemAddedInterceptor, [this](InventoryItem& cell) {
        _fusedCell = cell;
        cell.Owner().SetActive(false);
        return false;
    });
    fusedEquipmentController->SetFusedItem(rules.FuseItems(std::move(items)));
    grid.InventoryItemAddedInterceptor = std::move(shown);
    for (const Handle<FuseItemSlot>& slot : slots) slot->ResetWithoutRemove();
    rules.SaveGameState();
}

void BlacksmithController::OnMainOrbScaled() {
    // After CompleteFuse has given up, its orbs are still in the air; their landing must not swing
    // the hammer.
    if (!_fusing) return;
    if (--_movingOrbsCount <= 0) fuseAnimator->SetTrigger(FuseTrigger);
}

void BlacksmithController::OnAnimationEvent(std::string_view eventName) {
    PopupController::OnAnimationEvent(eventName);
    if (eventName == "HammerHit") {
        if (fuseSparksEffect) sparksParent->Spawn(fuseSparksEffect);
        if (auto* audio = GetScene().Find<AudioController>()) audio->PlayOneShot(hammerHitClipName);
    } else if (eventName == "FuseCompleted") {
        mainFuseOrb->SetActive(false);
        RevealFusedCell();
        // With a result to show, the fuse stays open until the player closes it; without one,
        // nothing else would unlock the window, so it ends here.
        if (fusedEquipmentController->FusedItem()) {
            fusedEquipmentController->FusedEquipmentIconVisible();
        } else {
            EndFuse();
        }
    }
}

void BlacksmithController::OnFusedEquipmentControllerClosed() {
    EndFuse();
    // The wish to close is used up as it is read, so that a later result does not shut the window
    // too.
    if (std::exchange(_closeAfterResult, false)) PopupController::Close();
}

void BlacksmithController::RevealFusedCell() {
    if (InventoryItem* cell = _fusedCell.Get())
        blacksmithInventoryItemsCollection->inventoryItemAnimator->AddItem(*cell);
    // Forgetting the cell makes a second call harmless: the hammer reveals it first, and EndFuse
    // asks again.
    _fusedCell = {};
}

void BlacksmithController::EndFuse() {
    RevealFusedCell();
    _fusing = false;
    _movingOrbsCount = 0;
    if (mainFuseOrb) mainFuseOrb->SetActive(false);
    if (raycaster) raycaster->SetActive(false);
}

void BlacksmithController::PlaySlotEmptyAnimation(FuseItemSlot& slot) {
    Image& frame = *slot.errorFrame;
    frame.SetEnabled(true);
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Color(frame, frame.color.WithAlpha(1), 0.15f)
                           ->Color(frame, frame.color.WithAlpha(0), 0.15f)
                           ->Execute(frame, [&frame] { frame.SetEnabled(false); }));
}

void BlacksmithController::UpdateInventoryItem(const ItemPtr& item) {
    const auto redraw = [&](const Handle<InventoryItemsCollection>& grid) {
        if (!grid) return;
        if (InventoryItem* cell = grid->TryGetInventoryItem(*item)) cell->SetItem(item);
    };
    // A grid whose canvas is missing or disabled is not redrawn.
    if (canvas && canvas->Enabled()) redraw(blacksmithInventoryItemsCollection);
    if (bagController && bagController->canvas && bagController->canvas->Enabled())
        redraw(bagInventoryItemsCollection);

    // What lies on the anvil and what the upgrade panel shows follow the item too.
    bool onAnvil = false;
    for (const Handle<FuseItemSlot>& slot : slots) {
        if (!slot || !slot->Item()) continue;
        onAnvil = true;
        if (slot->Item()->uuid == item->uuid) slot->inventoryItem->SetItem(item);
    }
    if (onAnvil && inventoryItemsFilter) inventoryItemsFilter->Reapply();
    if (upgradeItemController && upgradeItemController->Running()) {
        const ItemPtr& selected = upgradeItemController->SelectedItem();
        if (selected && selected->uuid == item->uuid) upgradeItemController->Refresh();
    }
}

void BlacksmithController::OnItemRemoved(const ItemPtr& removedPart) {
    // A fuse of this window checks its items itself when the shrinking ends.
    if (_fusing || gameState.playerInventoryCollection.FindByUuid(removedPart->uuid)) return;
    for (const Handle<FuseItemSlot>& slot : slots) {
        if (slot && slot->Item() && slot->Item()->uuid == removedPart->uuid) slot->ResetItem();
    }
}

void BlacksmithController::OnGameLoaded() {
    _gameLoaded = true;
    // With the options starting at stage 5, a game loaded at stage 4 hides them and waits for
    // stages to be completed; one loaded at stage 5 binds them at once.
    if (gameState.stage < autoSettingsEnabledStage) {
        for (const Handle<Object>& option : settingsOptions) {
            if (option) option->SetActive(false);
        }
        StageEventsListener::Instance(GetScene())
            .onStageCompleted.Add(*this, &BlacksmithController::OnStageCompleted);
        return;
    }
    EnableSettings();
}

void BlacksmithController::OnStageCompleted() {
    if (gameState.stage < autoSettingsEnabledStage) return;
    StageEventsListener::Instance(GetScene()).onStageCompleted.Remove(*this);
    EnableSettings();
}

void BlacksmithController::EnableSettings() {
    for (const Handle<Object>& option : settingsOptions) {
        if (option) option->SetActive(true);
    }
    BindToggles();
}

void BlacksmithController::BindToggles() {
    // The guard keeps a repeated call from adding the listeners twice.
    if (std::exchange(_settingsBound, true)) return;
    // The saved values go in first, so that restoring them writes nothing.
    if (autoFuse) {
        autoFuse->SetOnWithoutNotice(gameState.blacksmithState.autoFuse);
        autoFuse->onValueChanged.Add(*this, &BlacksmithController::OnAutoFuseOptionChanged);
    }
    if (autoUpgrade) {
        autoUpgrade->SetOnWithoutNotice(gameState.blacksmithState.autoUpgrade);
        autoUpgrade->onValueChanged.Add(*this, &BlacksmithController::OnAutoUpgradeOptionChanged);
    }
}

void BlacksmithController::OnAutoFuseOptionChanged(bool isOn) {
    gameState.blacksmithState.autoFuse = isOn;
    rules.SaveGameState();
}

void BlacksmithController::OnAutoUpgradeOptionChanged(bool isOn) {
    gameState.blacksmithState.autoUpgrade = isOn;
    rules.SaveGameState();
}

}  // namespace quellmor

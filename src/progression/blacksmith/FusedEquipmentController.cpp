/*
 * Shows the outcome of a fuse and drives its panel by animation events. SetFusedItem fills the
 * view and picks the star to light; FusedEquipmentIconVisible then starts the animation, and the
 * rest happens in OnAnimationEvent. The item has to be set before the panel opens, because the
 * sparks and the star are chosen from it.
 */
#include "progression/blacksmith/FusedEquipmentController.h"

#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void FusedEquipmentController::SetFusedItem(ItemPtr item) {
    _fusedItem = std::move(item);
    UpdateItem();
}

void FusedEquipmentController::UpdateItem() {
    if (!_fusedItem) return;
    const Item& item = *_fusedItem;
    itemIcon->SetItem(_fusedItem);
    // The stars are the panel's own to show, one by one.
    itemIcon->cell->ShowStars(0);
    const std::string color = rules.gameConfiguration.FindInventoryItemConfiguration(item.quality).color.Text();
    itemName->SetText("<color " + color + ">" +
                      RichText::Escape(rules.localization.GetLocalized(item.localizedNameKey)) + "</color>");
    statList->SetStats(rules.GetItemStats(item));

    _triggerStarIndex = -1;
    const bool starHolder = item.HasTag(ItemTag::StarHolder);
    // With a starLevel of 3, two stars show lit and index 2 waits for the opening; with 0 the
    // index stays at -1 and nothing lights.
    if (starHolder) {
        // The star just gained shows unlit until the panel has opened; one that has just become legendary has none.
        stars->UpdateCount(std::max(item.starLevel - 1, 0));
        for (const Handle<ParticleEffect>& effect : stars->effects) effect->Owner().SetActive(false);
        _triggerStarIndex = item.starLevel - 1;
    }
    starsContainer->SetActive(starHolder);
}

void FusedEquipmentController::FusedEquipmentIconVisible() {
    Owner().SetActive(true);
    canvas->SetEnabled(true);
    // The listener lives until "Closed", so showing the panel again before that must not add a
    // second one.
    if (_listener == ListenerId::None)
        _listener = animationEvents->onEvent.Add(*this, &FusedEquipmentController::OnAnimationEvent);
    animator->SetBool(OpenHash, true);
}

void FusedEquipmentController::Close() {
    animator->SetBool(OpenHash, false);
}

Object* FusedEquipmentController::Sparks() const {
    if (!_fusedItem) return nullptr;
    // Quality value 1 takes sparks[0]; a value of 0, or one past the list, has no sparks.
    const int index = static_cast<int>(_fusedItem->quality) - 1;
    return index >= 0 && std::cmp_less(index, sparks.size()) ? sparks[index].Get() : nullptr;
}

void FusedEquipmentController::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "Opened") {
        if (Object* effect = Sparks()) effect->SetActive(true);
        if (_triggerStarIndex < 0) return;
        stars->effects.at(_triggerStarIndex)->Owner().SetActive(true);
        Utils::DelayFrames(*gameAnimator, TiedTo(*this, [this] { stars->AnimateNext(); }), 5);
    } else if (eventName == "Closed") {
        // Clearing the id lets the next showing register again.
        animationEvents->onEvent.Remove(std::exchange(_listener, ListenerId::None));
        if (Object* effect = Sparks()) effect->SetActive(false);
        canvas->SetEnabled(false);
        onClose.Raise();
        Owner().SetActive(false);
    }
}

}  // namespace quellmor

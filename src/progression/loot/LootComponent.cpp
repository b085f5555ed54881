/*
 * Runs the waiting and pick-up steps common to all loot: the end of the flight starts a timed
 * wait, and a tap or the end of that wait leads through TryPickUp to the kind's own PickUp.
 */
#include "progression/loot/LootComponent.h"

#include "platform/world/Collider.h"

namespace quellmor {
namespace {

constexpr int OverField = 2000;

}  // namespace

void LootComponent::OnCreate() {
    _sortingGroupController = Owner().Get<SortingGroupController>();
    velocityAnimationComponent->onComplete.Add(*this, [this] { StartWaitPickUp(); });
    for (const Handle<Object>& part : disabledOnPickUp) {
        if (Collider* tap = part->GetInChildren<Collider>()) tap->onPressed.Add(*this, &LootComponent::TryPickUp);
    }
    OnLootCreated();
}

void LootComponent::StartWaitPickUp() {
    if (_sortingGroupController) _sortingGroupController->UpdateOrder();
    // Loot that is already taken must not show its glow again, and a wait in progress must not be
    // doubled.
    if (_wait != RoutineId::None || _pickedUp) return;
    SetShown(disabledOnPickUp, true);
    _wait = StartRoutine(WaitPickUp());
}

Routine LootComponent::WaitPickUp() {
    co_await GameSeconds(waitPickUpTime);
    // Cleared first, so that TryPickUp does not stop the routine that is calling it.
    _wait = RoutineId::None;
    TryPickUp();
}

void LootComponent::TryPickUp() {
    if (std::exchange(_pickedUp, true)) return;
    StopRoutine(_wait);
    _wait = RoutineId::None;
    PickUp();
}

void LootComponent::PickUp() {
    SetShown(disabledOnPickUp, false);
}

void LootComponent::LiftOverField() const {
    if (auto* group = Owner().Get<SortingGroup>()) group->order = OverField;
    if (_sortingGroupController) _sortingGroupController->manual = true;
}

}  // namespace quellmor

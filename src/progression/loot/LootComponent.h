#pragma once

#include <vector>

#include "core/config/LootConfiguration.h"
#include "presentation/motion/Flights.h"
#include "presentation/views/SortingGroupController.h"

namespace quellmor {

/// The base of everything that drops on the field. It flies out on an arc, lies waiting, and is picked up by a
/// tap or by itself after a while; each kind then plays its own way to the player and awards what it holds.
/// It is picked up once, however it is asked.
class LootComponent : public Component {
public:
    /// Game seconds on the ground before it picks itself up.
    float waitPickUpTime = 3;
    Handle<VelocityAnimationComponent> velocityAnimationComponent;
    const LootConfiguration* lootConfiguration = nullptr;
    /// Shown while it lies waiting, and hidden at the pick-up: its glow, its shadow and its tap area.
    ObjectList disabledOnPickUp;

    /// The flight has ended.
    virtual void StartWaitPickUp();
    /// Does nothing the second time.
    void TryPickUp();
    bool PickedUp() const { return _pickedUp; }

    void OnCreate() override;

protected:
    /// Runs once, when it is created.
    virtual void OnLootCreated() {}
    /// Takes the loot. A kind calls the base first.
    virtual void PickUp();
    /// In front of everything on the field, for what flies off it.
    void LiftOverField() const;

private:
    Routine WaitPickUp();

    Handle<SortingGroupController> _sortingGroupController;
    RoutineId _wait = RoutineId::None;
    bool _pickedUp = false;
};

}  // namespace quellmor

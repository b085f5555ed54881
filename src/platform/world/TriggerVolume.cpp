/*
 * Each fixed step lists the overlapping colliders on the detected layers and compares them with
 * the previous step's list, raising exits before entries.
 */
#include "platform/world/TriggerVolume.h"

namespace quellmor {

void TriggerVolume::OnFixedUpdate() {
    std::vector<Handle<Collider>> now;
    for (Collider* other : Physics::Colliders(GetScene())) {
        if (other != this && other->InLayers(detects) && Overlaps(*other)) now.emplace_back(other);
    }

    // Stored before any event is raised; both loops walk local lists that handlers cannot change.
    const std::vector<Handle<Collider>> before = std::exchange(_inside, now);
    for (const Handle<Collider>& other : before) {
        if (std::ranges::count(now, other) == 0) onExit.Raise(other);
    }
    for (const Handle<Collider>& other : now) {
        if (std::ranges::count(before, other) == 0) onEnter.Raise(other);
    }
}

}  // namespace quellmor

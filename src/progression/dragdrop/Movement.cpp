/*
 * Flies objects in a straight line in fixed time steps, and lets a group of copies fly in from
 * their templates' places. Movement handles one flight, while MovementStarter spawns the copies,
 * hides the originals and plays each original's scale animation when its copy lands. Its map holds
 * the flights still under way, and the last landing ends the whole.
 */
#include "progression/dragdrop/Movement.h"

#include "platform/engine/Time.h"

namespace quellmor {

// Enabling starts the flight afresh, with the delay and the start position taken anew.
void Movement::OnEnable() {
    _delay = delay;
    _time = 0;
    if (from) Owner().SetWorldPosition(from->WorldPosition());
    _startPosition = Owner().WorldPosition();
}

void Movement::OnFixedUpdate() {
    // The duration must be above zero for the flight to run and complete.
    if (_time >= duration) return;
    if (_delay > 0) {
        _delay -= Time::FixedDelta;
        return;
    }
    _time += Time::FixedDelta;
    // The target is read at each step, so a moving one is followed; without a target the object
    // stays at its start. At 0.5 of a duration of 2 it is a quarter of the way.
    const Vec2 destination = target ? target->WorldPosition() : _startPosition;
    if (_time < duration) {
        Owner().SetWorldPosition(_startPosition +
                                 (destination - _startPosition) * std::clamp(_time / duration, 0.0f, 1.0f));
        return;
    }
    Owner().SetWorldPosition(destination);
    if (completeDelay > 0) {
        StartRoutine(CompleteLater());
    } else {
        Complete();
    }
}

Routine Movement::CompleteLater() {
    co_await RealSeconds(completeDelay);
    Complete();
}

void Movement::Complete() {
    onComplete.Raise();
    if (destroyOnComplete) Owner().Destroy();
}

void MovementStarter::OnEnable() {
    _componentsMap.clear();
    for (const Handle<MovementStarterEntry>& entry : entries) {
        if (!entry || !entry->Owner().Parent()) continue;
        Object& template_ = entry->Owner();
        // The copy wakes with its flight switched off, so that it starts only once it is told how long to take.
        Object& flying = template_.Parent()->Spawn([&](Object& object) {
            entry->copy(object);
            if (auto* movement = object.GetInChildren<Movement>()) movement->SetEnabled(false);
        });
        flying.SetWorldPosition(template_.WorldPosition());
        auto& copy = flying.Require<MovementStarterEntry>();
        _componentsMap[&flying] = entry;
        copy.movement->onComplete.Add(*this, [this, &copy] { EnableScaleAnimation(copy); });
        copy.movement->duration = movementDuration;
        copy.movement->SetEnabled(true);
        // The original shrinks to nothing while its copy flies, until its scale animation brings
        // it back.
        if (entry->movement) entry->movement->Owner().scale = {};
    }
}

void MovementStarter::EnableScaleAnimation(MovementStarterEntry& entry) {
    const auto found = _componentsMap.find(&entry.Owner());
    if (found != _componentsMap.end()) {
        const Handle<MovementStarterEntry> original = found->second;
        _componentsMap.erase(found);
        if (original && original->scale) {
            original->scale->duration = scaleDuration;
            original->scale->Play();
        }
    }
    // With three copies, the first two landings stop here and the third raises the event.
    if (!_componentsMap.empty()) return;
    onMovementCompleted.Raise();
    if (disableOnComplete) SetEnabled(false);
}

}  // namespace quellmor

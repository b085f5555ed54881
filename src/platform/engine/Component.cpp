/*
 * Moves a component through its life by comparing flags. Its object calls Create and Reconcile
 * when activity changes, and Finish when the component has to go; Reconcile decides when OnEnable
 * and OnDisable run. The scene, the engine and the clock are all reached through the owner, so
 * those calls need _owner to be set.
 */
#include "platform/engine/Component.h"

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"

namespace quellmor {

Scene& Component::GetScene() const {
    return _owner->GetScene();
}

Engine& Component::GetEngine() const {
    return GetScene().GetEngine();
}

std::int64_t Component::Now() const {
    return GetEngine().services.clock.Now();
}

Random& Component::GetRandom() const {
    return GetEngine().random;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // With no owner yet, as in a constructor, the flag is just stored; Object::Adopt reconciles
    // later.
    if (_owner) Reconcile();
}

void Component::RemoveFromOwner() {
    GetScene()._doomedComponents.emplace_back(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInScene() || _finished)
        throw std::logic_error("A routine cannot start on an inactive object");
    // Set before Start, which runs the routine to its first wait: a StopAllRoutines called in
    // there must find the flag up.
    _hasRoutines = true;
    return GetScene()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetScene()._routines.Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) GetScene()._routines.StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return GetScene()._routines.IsRunning(id);
}

void Component::Create() {
    if (_created || !_owner->ActiveInScene()) return;
    _created = true;
    Scene::Call(*this, [this] { OnCreate(); });
}

// Callbacks may flip the very flags that led to them, so this compares states and does not trust its caller.
void Component::Reconcile() {
    const bool active = _owner->ActiveInScene() && !_finished;
    // A component that is merely disabled keeps its routines.
    if (!active) StopAllRoutines();

    const bool shouldRun = active && _enabled && _created;
    if (shouldRun == _running) return;
    // Stored before the callback. If OnEnable calls SetEnabled(false), the nested call finds
    // _running true against shouldRun false, delists and runs OnDisable at once.
    _running = shouldRun;
    if (_running) {
        GetScene().Enlist(*this);
        Scene::Call(*this, [this] { OnEnable(); });
    } else {
        GetScene().Delist(*this);
        Scene::Call(*this, [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    Reconcile();
    if (_created) Scene::Call(*this, [this] { OnDestroy(); });
}

}  // namespace quellmor

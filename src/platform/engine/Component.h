#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/engine/Routine.h"

namespace quellmor {

class Engine;
class Object;
class Random;
class Scene;

enum class Phase { Update, LateUpdate, FixedUpdate };
inline constexpr int PhaseCount = 3;

/// A piece of behaviour or data on an Object. It runs while it is enabled and its object is active.
/// The constructor only stores what it is given; the object and the scene can be reached after it.
/// An exception from a callback is logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    /// The wall clock, in Unix milliseconds.
    std::int64_t Now() const;
    /// The one generator behind every draw of the game's rules.
    Random& GetRandom() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool Running() const { return _running; }

    /// Takes this component off its object at the end of the frame.
    void RemoveFromOwner();

    /// Runs the routine up to its first wait. It stops when the object is deactivated or the component is
    /// destroyed, and cannot be started on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// Once, when the object is first active, whether or not the component is enabled. Everything that was
    /// built together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first update of any kind.
    virtual void OnStart() {}
    /// The three updates cost nothing unless they are overridden.
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// A child of the object was activated, deactivated, added, removed or reordered.
    virtual void OnChildrenChanged() {}
    /// The object was moved to another parent.
    virtual void OnParentChanged() {}

private:
    friend class Object;
    friend class Scene;

    void Create();
    void Reconcile();
    void Finish();

    Object* _owner = nullptr;
    std::array<bool, PhaseCount> _wants{};
    std::array<std::size_t, PhaseCount> _slots{};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
    bool _hasRoutines = false;
};

}  // namespace quellmor

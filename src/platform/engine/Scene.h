#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/RoutineScheduler.h"

namespace quellmor {

std::string TypeName(const std::type_info& type);

/// The tree of objects, and the lists of running components that a frame walks in its place.
/// Whatever belongs to one run of the game lives here, so a reload starts clean.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return _engine; }
    Object& Root() const { return *_root; }

    /// The scene's first T, inactive objects included, or none. A find is remembered until it is destroyed.
    template <std::derived_from<Component> T>
    T* Find() {
        Handle<Component>& known = _found[typeid(T)];
        if (!known) known = _root->GetInChildren<T>();
        return static_cast<T*>(known.Get());
    }

    template <std::derived_from<Component> T>
    T& Require() {
        T* found = Find<T>();
        if (!found) throw std::logic_error("The scene has no " + TypeName(typeid(T)));
        return *found;
    }

    /// The scene's one T, made on first use: the home of what would otherwise be a static variable.
    template <class T>
    T& Local() {
        std::shared_ptr<void>& local = _locals[typeid(T)];
        if (!local) local = std::make_shared<T>();
        return *static_cast<T*>(local.get());
    }

    /// Raised in every frame once nothing more will change, for work such as layout that depends on it all.
    Event<> onSettle;

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    /// The engine's edge: every call into a component goes through here.
    template <class Callback>
    static void Call(const Component& component, Callback callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", TypeName(typeid(component)), error.what());
        }
    }

    void Build(const ObjectTemplate& build) { _root->Build(build); }
    void RunFrame(int fixedSteps, float deltaTime);
    void Clear();

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartNewcomers();
    template <class Callback>
    void RunPhase(Phase phase, Callback callback);
    void DestroyDoomed();

    Engine& _engine;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _locals;
    std::unordered_map<std::type_index, Handle<Component>> _found;
    RoutineScheduler _routines;
    /// A component that stops running leaves a hole, which the next pass closes.
    std::array<std::vector<Component*>, PhaseCount> _phases;
    std::vector<Handle<Component>> _newcomers;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<Object>> _doomedObjects;
    std::unique_ptr<Object> _root;
};

}  // namespace quellmor

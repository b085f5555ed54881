/*
 * Runs the phases of a frame over lists of running components. Enlist and Delist keep those lists,
 * and each component remembers its slot in them. Within a frame come the fixed steps, Update,
 * timed routines, LateUpdate and end-of-frame routines; only then is anything doomed destroyed, so
 * the callbacks before that can rely on their objects.
 */
#include "platform/engine/Scene.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/engine/Engine.h"

namespace quellmor {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. When it fails it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view Prefix = "quellmor::";
    const std::string_view name = readable ? readable.get() : type.name();
    return std::string(name.starts_with(Prefix) ? name.substr(Prefix.size()) : name);
}

Scene::Scene(Engine& engine) : _engine(engine), _routines(engine.time), _root(new Object(*this, nullptr)) {}

Scene::~Scene() = default;

void Scene::Clear() {
    _root->Finish();
}

void Scene::RunFrame(int fixedSteps, float deltaTime) {
    for (int step = 0; step < fixedSteps; ++step) {
        RunPhase(Phase::FixedUpdate, [](Component& component) { component.OnFixedUpdate(); });
        _routines.ResumeWaitingFor(Wait::Kind::FixedStep);
    }
    RunPhase(Phase::Update, [=](Component& component) { component.OnUpdate(deltaTime); });
    _routines.ResumeTimed();
    RunPhase(Phase::LateUpdate, [=](Component& component) { component.OnLateUpdate(deltaTime); });
    _routines.ResumeWaitingFor(Wait::Kind::EndOfFrame);
    DestroyDoomed();
    _routines.Sweep();
    onSettle.RaiseIsolated();
}

void Scene::Enlist(Component& component) {
    // A component disabled and enabled again before its start is listed twice; _started keeps
    // OnStart to one call.
    if (!component._started) _newcomers.emplace_back(component);
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!component._wants[phase]) continue;
        component._slots[phase] = _phases[phase].size();
        _phases[phase].push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        // Emptied, not erased, so that the indices of a pass under way stay right. RunPhase closes
        // the gaps later.
        if (component._wants[phase]) _phases[phase][component._slots[phase]] = nullptr;
    }
}

void Scene::StartNewcomers() {
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        // One that is no longer running drops out unstarted, and Enlist lists it again when it
        // next runs.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Call(*component, [=] { component->OnStart(); });
    }
    _newcomers.clear();
}

template <class Callback>
void Scene::RunPhase(Phase phase, Callback callback) {
    StartNewcomers();

    const auto index = static_cast<std::size_t>(phase);
    std::vector<Component*>& list = _phases[index];
    if (std::erase(list, nullptr) > 0) {
        // After A, null, C closes up, C moves from slot 2 to 1. With the old number, Delist would
        // clear the wrong entry.
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->_slots[index] = i;
    }

    // Components that start running during the pass wait for the next one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list[i]) Call(*component, [&] { callback(*component); });
    }
}

void Scene::DestroyDoomed() {
    // A destruction may doom more, which goes in the same frame.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Taking the list out first lets callbacks queue more while this one is walked. A
        // component queued twice has an expired handle the second time.
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->Owner().Discard(*component);
        }
        for (const Handle<Object>& doomed : std::exchange(_doomedObjects, {})) {
            Object* object = doomed.Get();
            if (!object) continue;
            object->Finish();
            // The returned pointer is dropped, which frees the object and all below it. Finish has
            // to come first, since its callbacks still use the tree.
            object->Detach();
        }
    }
}

}  // namespace quellmor

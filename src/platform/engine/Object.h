#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace quellmor {

class Visual;

/// Fills a new object with components and children. To copy an object is to run its template again.
using ObjectTemplate = std::function<void(Object&)>;

/// What an animation clip adds to an object's own transform. Keeping the two apart lets a clip play on
/// something that is also laid out, tweened or mirrored.
struct Pose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
};

// An inherited callback still has Component in its type; an overriding one has not, or is private.
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::OnLateUpdate), decltype(&Component::OnLateUpdate)>;
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::OnFixedUpdate), decltype(&Component::OnFixedUpdate)>;

/// A node of the scene: a transform that owns components and child objects. Keep a Handle to one, never a
/// pointer. Nothing is freed before the end of the frame, so a reference is good for the rest of a call.
class Object final : public Tracked {
public:
    std::string name;
    /// Relative to the parent.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Fades the object and all below it.
    float opacity = 1;
    Pose pose;

    Scene& GetScene() const { return _scene; }
    /// None for the scene's root.
    Object* Parent() const { return _parent; }

    /// Adds a child and runs the template on it. Its components wake together once the template is done,
    /// so they find all their fields set; a template that deactivates the object puts that off.
    Object& Spawn(const ObjectTemplate& build);
    Object& AddChild(std::string childName = {});
    /// Deactivates and frees the object and all below it, at the end of the frame.
    void Destroy();

    /// Keeps the local transform.
    void SetParent(Object& parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    /// For walks that change nothing: the list is rebuilt after any change to the children.
    std::span<Object* const> ActiveChildren();
    /// The first object of that name, this one or one below it.
    Object* Find(std::string_view wanted);

    bool Active() const { return _active; }
    /// Active, and so is everything above it.
    bool ActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    /// Where the object's own transform puts it; its pose is left out, so that setting this changes nothing else.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

    /// On an object that is already active the component wakes at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), {!InheritsUpdate<T>, !InheritsLateUpdate<T>, !InheritsFixedUpdate<T>});
        return added;
    }

    /// The first component that is a T, or none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// Searches this object and those below it, inactive ones included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    /// Searches this object and those above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Calls visit(T&) for every component that is a T; those added meanwhile are included.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (T* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
        }
    }

    std::span<Visual* const> Visuals() const { return _visuals; }

private:
    friend class Scene;

    Object(Scene& scene, Object* parent) : _scene(scene), _parent(parent) {}

    void Build(const ObjectTemplate& build);
    void Adopt(std::unique_ptr<Component> component, std::array<bool, PhaseCount> wants);
    void Discard(Component& component);
    std::unique_ptr<Object> Detach();
    void ChildrenChanged();
    void Notify(void (Component::*callback)());
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Finish();
    /// True when it found any to finish.
    bool FinishComponents();
    void ExpireAll();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Scene& _scene;
    Object* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Visual*> _visuals;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<Object*> _activeChildren;
    bool _activeChildrenStale = false;
    bool _active = true;
    bool _activeInScene = false;
    /// False while its template runs, and again once it is being destroyed.
    bool _live = false;
};

}  // namespace quellmor

/*
 * Keeps the object tree and wakes or ends the components in it. Changes to activity pass through
 * RefreshActivity, which works out the new state of a whole subtree before it runs that subtree's
 * callbacks. Destroy only queues an object; the scene later calls Finish and then Detach, which
 * gives up ownership. Callbacks may change the tree at nearly any point, so loops that run them go
 * by index.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/Visual.h"

namespace quellmor {

Object& Object::Spawn(const ObjectTemplate& build) {
    Object& child = *_children.emplace_back(new Object(_scene, this));
    child.Build(build);
    return child;
}

Object& Object::AddChild(std::string childName) {
    return Spawn([&](Object& child) { child.name = std::move(childName); });
}

void Object::Build(const ObjectTemplate& build) {
    try {
        build(*this);
    } catch (...) {
        // _live is still false here, so the components of a failed template never wake while the
        // object waits to be freed.
        Destroy();
        throw;
    }
    // Children spawned by the template are live by now but inactive, because this object was. The
    // refresh therefore wakes the whole new subtree together.
    _live = true;
    RefreshActivity();
}

void Object::Destroy() {
    if (_parent) _scene._doomedObjects.emplace_back(this);
}

void Object::SetParent(Object& parent) {
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    for (const Object* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("An object cannot be moved below itself");
    }
    // Detach looks in the old parent's list, so _parent may change only after it.
    parent._children.push_back(Detach());
    _parent = &parent;
    RefreshActivity();
    Notify(&Component::OnParentChanged);
}

std::unique_ptr<Object> Object::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    _parent->_children.erase(slot);
    _parent->ChildrenChanged();
    return self;
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // Anything past the end means last.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    _parent->ChildrenChanged();
}

std::span<Object* const> Object::ActiveChildren() {
    if (std::exchange(_activeChildrenStale, false)) {
        _activeChildren.clear();
        for (const auto& child : _children) {
            // Goes by the child's own flag, so the children of an inactive object are listed too.
            if (child->_active && child->_live) _activeChildren.push_back(child.get());
        }
    }
    return _activeChildren;
}

Object* Object::Find(std::string_view wanted) {
    Object* found = name == wanted ? this : nullptr;
    for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->Find(wanted);
    return found;
}

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
}

void Object::ChildrenChanged() {
    _activeChildrenStale = true;
    Notify(&Component::OnChildrenChanged);
}

void Object::Notify(void (Component::*callback)()) {
    // The size is read anew each time, since a callback may add components and reallocate the
    // vector.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._created) Scene::Call(component, [&] { (component.*callback)(); });
    }
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (_parent) _parent->ChildrenChanged();
    // Two passes, so that each OnEnable finds the other components of the subtree created. Both
    // calls check the current state again, as an earlier callback may have changed it.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && _live && (!_parent || _parent->_activeInScene);
    // Nothing below can change when this flag does not, so an inactive branch is skipped whole.
    // The flag must be stored before the children read it.
    if (std::exchange(_activeInScene, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

Affine Object::LocalMatrix() const {
    return Affine::Of(position + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

Affine Object::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Object::WorldPosition() const {
    // The poses of the objects above do count.
    return _parent ? _parent->WorldMatrix() * position : position;
}

void Object::SetWorldPosition(Vec2 world) {
    position = _parent ? _parent->WorldMatrix().Inverse() * world : world;
}

void Object::Adopt(std::unique_ptr<Component> component, std::array<bool, PhaseCount> wants) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added._wants = wants;
    if (auto* visual = dynamic_cast<Visual*>(&added)) _visuals.push_back(visual);
    // Both calls do nothing while the object is inactive, as during its template; RefreshActivity
    // makes up for them later.
    added.Create();
    added.Reconcile();
}

void Object::Discard(Component& component) {
    component.Finish();
    component.Expire();
    // Frees the stopped routines while the component still exists, since locals in their frames
    // may refer to it when they are destroyed.
    _scene._routines.Sweep();
    std::erase(_visuals, &component);
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

// Handles stay good until every OnDestroy below has run, so the parts of an object can still reach each other.
void Object::Finish() {
    _live = false;
    // Disables the whole subtree and stops its routines before the first OnDestroy runs.
    RefreshActivity();
    // An OnDestroy may move objects about, and so past the walk.
    while (FinishComponents()) continue;
    ExpireAll();
    _scene._routines.Sweep();
}

bool Object::FinishComponents() {
    // What has begun to end ends in this frame, even if it is moved out from under its dying parent.
    if (std::exchange(_live, false)) Destroy();

    bool found = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // True if this pass met an unfinished component. Finish then repeats the walk, which also
        // catches components that an OnDestroy has added.
        found |= !_components[i]->_finished;
        _components[i]->Finish();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) found |= _children[i]->FinishComponents();
    return found;
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireAll();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("The object \"{}\" has no {}", name, TypeName(type)));
}

}  // namespace quellmor

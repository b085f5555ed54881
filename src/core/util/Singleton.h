#pragma once

#include "platform/engine/Scene.h"

namespace quellmor {

/// The base of a component that exists once in a scene and is reached from anywhere in it, on an inactive
/// object too. Instance throws when the scene has none; Scene::Find asks without throwing.
template <class T, std::derived_from<Component> Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    static T& Instance(Scene& scene) { return scene.Require<T>(); }
    static T& Instance(const Component& neighbour) { return Instance(neighbour.GetScene()); }
};

}  // namespace quellmor

#pragma once

#include <concepts>

#include "platform/base/Handle.h"

namespace quellmor {

/// A weak reference to an interface that a component of a higher layer implements and the app binds.
template <class Interface>
class Binding {
public:
    Binding() = default;
    template <std::derived_from<Interface> T>
    Binding(T& target) : _target(&target), _life(target.Life()) {}

    /// None while unbound, and once the target is gone.
    Interface* Get() const { return _life.Alive() ? _target : nullptr; }

private:
    Interface* _target = nullptr;
    Lifetime _life;
};

}  // namespace quellmor

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace quellmor {

/// Tells whether a Tracked thing is still there. It may be copied on any thread, but asked only on the main one.
class Lifetime {
public:
    Lifetime() = default;

    bool Alive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

/// The base of everything that can be the target of a Handle or the owner of a listener.
class Tracked {
public:
    Tracked() { _life._alive = std::make_shared<bool>(true); }
    ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Lifetime& Life() const { return _life; }

protected:
    void Expire() { *_life._alive = false; }

private:
    Lifetime _life;
};

/// A weak reference that reads as empty once its target is destroyed. Using an empty one throws, so a
/// forgotten check costs a logged error and not the process. T may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : _target(&target), _life(target.Life()) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.Alive() ? _target : nullptr; }
    explicit operator bool() const { return _life.Alive(); }

    T& operator*() const {
        if (!_life.Alive())
            throw std::logic_error(_target ? "Use of a destroyed object" : "Use of an unset handle");
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

/// Wraps a callback, such as a service reply, so that it does nothing once its owner is gone.
template <class Callback>
requires(!std::is_member_pointer_v<Callback>) auto TiedTo(const Tracked& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](auto&&... args) {
        if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// The same for one of the owner's methods.
template <std::derived_from<Tracked> Owner, class Method, class Declarer>
auto TiedTo(Owner& owner, Method Declarer::*method) {
    return TiedTo(owner, std::bind_front(method, &owner));
}

}  // namespace quellmor

#pragma once

#include "platform/base/Event.h"

namespace quellmor {

/// A hook whose listeners may replace a value. Each is given the original, and the last answer counts.
template <class T>
class Interceptor {
public:
    /// The listener is a method of the owner or any callable that takes a T and returns one.
    template <std::derived_from<Tracked> Owner, class Callback>
    ListenerId Add(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Add(owner, std::bind_front(callback, &owner));
        } else {
            return _listeners.Add(owner, [callback](const T& original, T& answer) { answer = callback(original); });
        }
    }

    void Remove(ListenerId id) { _listeners.Remove(id); }
    void Remove(const Tracked& owner) { _listeners.Remove(owner); }

    T Apply(const T& original) const {
        T answer = original;
        _listeners.Raise(original, answer);
        return answer;
    }

private:
    Event<const T&, T&> _listeners;
};

}  // namespace quellmor

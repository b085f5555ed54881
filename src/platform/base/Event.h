#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Log.h"

namespace quellmor {

enum class ListenerId : std::uint32_t { None };

/// A list of listeners, called in the order they were added. Each is tied to an owner and is never called
/// after the owner's end. During a dispatch anything may be added, removed or destroyed, the event included:
/// a removed listener is skipped, a new one waits for the next dispatch.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The listener is a method of the owner or any callable; it may take the event's arguments or none.
    template <std::derived_from<Tracked> Owner, class Callback>
    ListenerId Add(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Add(owner, std::bind_front(callback, &owner));
        } else if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return Append(owner.Life(), std::move(callback));
        } else {
            return Append(owner.Life(), [callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }

    void Remove(ListenerId id) {
        RemoveIf([&](const Listener& listener) { return listener.id == id; });
    }
    /// Removes every listener of that owner.
    void Remove(const Tracked& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner.Life(); });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    /// An exception from a listener ends the dispatch and reaches the caller.
    void Raise(Args... args) const {
        ForEachLive([&](Listener& listener) { listener.call(args...); });
    }
    /// For unrelated listeners that must not cost each other their turn: an exception is only logged.
    void RaiseIsolated(Args... args) const {
        ForEachLive([&](Listener& listener) { Log::Catching("Event", [&] { listener.call(args...); }); });
    }

private:
    struct Listener {
        ListenerId id;
        Lifetime owner;
        std::function<void(Args...)> call;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Visit>
    void ForEachLive(Visit visit) const {
        const std::shared_ptr<const List> snapshot = _listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->owner.Alive()) visit(*listener);
        }
    }

    /// The list is copied only when a running dispatch shares it.
    List& Editable() {
        if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List{});
        return *_listeners;
    }

    ListenerId Append(const Lifetime& owner, std::function<void(Args...)> call) {
        List& list = Editable();
        if (list.size() == list.capacity())
            std::erase_if(list, [](const auto& old) { return !old->owner.Alive(); });
        list.push_back(std::make_shared<Listener>(Listener{ListenerId{++_lastId}, owner, std::move(call)}));
        return list.back()->id;
    }

    template <class Matches>
    void RemoveIf(Matches matches) {
        if (!_listeners) return;
        std::erase_if(Editable(), [&](const auto& listener) {
            if (matches(*listener)) listener->owner = {};
            return !listener->owner.Alive();
        });
    }

    std::shared_ptr<List> _listeners;
    std::uint32_t _lastId = 0;
};

}  // namespace quellmor

#pragma once

#include <algorithm>
#include <deque>

#include "platform/engine/Object.h"

namespace quellmor {

/// Keeps short-lived views for reuse. T is the view's component, or Object itself. The views are children of
/// the pool's object; one that is taken is the caller's until it is released.
template <class T>
class AbstractPool : public Component {
public:
    /// The most free views that are kept; any beyond them are destroyed on release.
    int maxPoolSize = 0;
    /// The free views are topped up to this each time the pool is enabled.
    int initialPoolSize = 0;
    ObjectTemplate viewTemplate;

    /// The view that has been free longest, or a new one. It is not activated.
    T& Get() {
        std::erase_if(_objects, std::logical_not{});
        if (_objects.empty()) return Create();
        T& view = *_objects.front();
        _objects.pop_front();
        return view;
    }

    T& GetAndEnableAtPosition(const Object& place) {
        T& view = Get();
        ObjectOf(view).SetWorldPosition(place.WorldPosition());
        ObjectOf(view).SetActive(true);
        return view;
    }

    void EnableAtPosition(const Object& place) { GetAndEnableAtPosition(place); }

    void Release(T& view) {
        if (std::ranges::count(_objects, &view, &Handle<T>::Get) > 0) return;
        if (FreeCount() < maxPoolSize) {
            _objects.emplace_back(view);
        } else {
            ObjectOf(view).SetActive(false);
            ObjectOf(view).Destroy();
        }
    }

    void ReleaseAndDisable(T& view) {
        ObjectOf(view).SetActive(false);
        Release(view);
    }

    int FreeCount() const { return static_cast<int>(_objects.size()); }

    void OnEnable() override {
        while (FreeCount() < initialPoolSize) _objects.emplace_back(Create());
    }

private:
    static Object& ObjectOf(Object& view) { return view; }
    static Object& ObjectOf(const Component& view) { return view.Owner(); }

    T& Create() {
        Object& object = Owner().Spawn(viewTemplate);
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object.Require<T>();
        }
    }

    std::deque<Handle<T>> _objects;
};

using SceneObjectPool = AbstractPool<Object>;

}  // namespace quellmor

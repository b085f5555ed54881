#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/util/Singleton.h"
#include "platform/ui/input/InputHandlers.h"
#include "platform/world/Collider.h"

namespace quellmor {

/// Asks to hear of taps on the colliders of some layers. The camera looks straight at the field, so a tap hits
/// what lies under it and nothing beyond.
struct LayerRaycastHitListener {
    LayerMask layerMask = Physics::DefaultLayers;
    std::function<void(const RaycastHit&)> Listener;
    /// A hit keeps the tap from the listeners that came later.
    bool interruptOnSuccess = false;
};

/// Takes the taps that no part of the interface wants: it marks the spot and reports what was tapped in the world.
class TouchDetectComponent final : public Singleton<TouchDetectComponent, PressHandler> {
public:
    using ListenerPtr = std::shared_ptr<LayerRaycastHitListener>;

    /// It must deactivate its object when it has played, which frees it for the next tap.
    ObjectTemplate clickEffect;
    Event<Object&> onClick;

    /// A change made during a tap counts from the next one.
    void AddLayerRaycastHitListener(ListenerPtr listener);
    void RemoveLayerRaycastHitListener(const ListenerPtr& listener);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Object& FreeClickEffect();

    std::vector<ListenerPtr> _layerRaycastHitListeners;
    std::vector<Handle<Object>> _pool;
};

}  // namespace quellmor

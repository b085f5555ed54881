/*
 * Turns a click into a visual effect, an onClick for the object under it and a call to each
 * listener whose layer mask is hit. Listeners are asked in the order they were added, until one
 * that interrupts has been hit.
 */
#include "presentation/input/TouchDetectComponent.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "platform/graphics/Camera.h"

namespace quellmor {

void TouchDetectComponent::AddLayerRaycastHitListener(ListenerPtr listener) {
    if (listener) _layerRaycastHitListeners.push_back(std::move(listener));
}

void TouchDetectComponent::RemoveLayerRaycastHitListener(const ListenerPtr& listener) {
    // Removes the first match only, so a listener added twice stays once.
    const auto found = std::ranges::find(_layerRaycastHitListeners, listener);
    if (found != _layerRaycastHitListeners.end()) _layerRaycastHitListeners.erase(found);
}

void TouchDetectComponent::OnPointerClick(const PointerEvent& event) {
    Scene& scene = GetScene();
    if (OfflineGameService::Instance(scene).gameConfiguration.fxEnabled) {
        Object& effect = FreeClickEffect();
        effect.SetWorldPosition(Camera::Of(scene).WorldToPixels(GetEngine().viewport).Inverse() * event.pressPixel);
        effect.SetActive(true);
    }

    // A copy, so that callbacks may add or remove listeners without upsetting the loop.
    const std::vector<ListenerPtr> listeners = _layerRaycastHitListeners;
    if (const auto hit = Physics::AtPoint(scene, event.world)) onClick.Raise(hit->collider->Owner());
    for (const ListenerPtr& listener : listeners) {
        const auto hit = Physics::AtPoint(scene, event.world, listener->layerMask);
        if (!hit) continue;
        listener->Listener(*hit);
        if (listener->interruptOnSuccess) break;
    }
}

Object& TouchDetectComponent::FreeClickEffect() {
    // The pool grows only when all its effects are still active.
    const auto free = std::ranges::find_if(_pool, [](const Handle<Object>& effect) { return !effect->Active(); });
    return free != _pool.end() ? **free : *_pool.emplace_back(Owner().Spawn(clickEffect));
}

}  // namespace quellmor

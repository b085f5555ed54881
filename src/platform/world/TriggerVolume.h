#pragma once

#include "platform/world/Collider.h"

namespace quellmor {

/// A collider that reports, at each fixed step, which others have come into it and which have left.
/// One that stops running has left; if it was destroyed, its handle is empty.
class TriggerVolume final : public Collider {
public:
    TriggerVolume() { layer = Physics::IgnoreRaycastLayer; }

    LayerMask detects = ~LayerMask{};
    Event<const Handle<Collider>&> onEnter;
    Event<const Handle<Collider>&> onExit;

    void OnFixedUpdate() override;

private:
    std::vector<Handle<Collider>> _inside;
};

}  // namespace quellmor

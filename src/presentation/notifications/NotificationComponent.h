#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace quellmor {

/// A badge: the canvas on its object shows exactly while this runs.
class NotificationComponent final : public Component {
public:
    void OnEnable() override { ShowCanvas(true); }
    void OnDisable() override { ShowCanvas(false); }

private:
    void ShowCanvas(bool shown) const {
        if (auto* canvas = Owner().Get<Canvas>()) canvas->SetEnabled(shown);
    }
};

}  // namespace quellmor

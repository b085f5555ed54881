#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Visual.h"
#include "platform/ui/controls/Control.h"

namespace quellmor {

struct GraphicSettings {
    Handle<Graphic> graphic;
    Color normalColor;
    Color disabledColor;
};

/// Recolours parts of the button on its object each time the button stops or starts being interactable.
class ButtonGraphicsControl final : public Component {
public:
    std::vector<GraphicSettings> settings;

    void OnCreate() override {
        Owner().Require<Button>().onLookChanged.Add(*this, &ButtonGraphicsControl::Refresh);
    }
    void OnEnable() override { Refresh(); }

private:
    void Refresh() {
        const bool interactable = Owner().Require<Button>().Interactable();
        if (!Running() || std::exchange(_graphicsEnabled, interactable) == interactable) return;
        for (const GraphicSettings& each : settings)
            each.graphic->color = interactable ? each.normalColor : each.disabledColor;
    }

    bool _graphicsEnabled = true;
};

}  // namespace quellmor

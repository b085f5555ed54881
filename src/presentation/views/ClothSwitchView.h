#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "presentation/views/Showing.h"

namespace quellmor {

struct SwitchOption {
    bool enabled = false;
    std::string sprite;
    CanvasList canvasList;
    ObjectList objectList;
};

/// A button that swaps two sets of views. Its icon is that of the set which the next tap brings back.
class ClothSwitchView final : public Component {
public:
    Handle<Image> icon;
    Handle<Button> button;
    SwitchOption optionA;
    SwitchOption optionB;

    void OnCreate() override;

private:
    void Switch(SwitchOption& option, bool enabled);
};

}  // namespace quellmor

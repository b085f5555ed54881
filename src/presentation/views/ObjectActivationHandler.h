#pragma once

#include "presentation/views/Showing.h"

namespace quellmor {

/// Shows and hides a part of a screen with a control's value.
class ObjectActivationHandler final : public Component {
public:
    bool invert = false;
    ObjectList objectList;
    CanvasList canvasList;

    void Enable(bool isOn) const {
        SetShown(objectList, isOn != invert);
        SetShown(canvasList, isOn != invert);
    }
};

}  // namespace quellmor

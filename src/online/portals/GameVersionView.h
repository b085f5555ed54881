#pragma once

#include "platform/engine/Component.h"

namespace quellmor {

/// Writes the build's version into the label on its object.
class GameVersionView final : public Component {
public:
    void OnCreate() override;
};

}  // namespace quellmor

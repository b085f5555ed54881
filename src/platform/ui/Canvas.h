#pragma once

#include <optional>

#include "platform/engine/Visual.h"

namespace quellmor {

/// Shows the widgets at and below its object. Disabling it hides them and takes them out of the layout and out
/// of the pointer's reach, while their components go on running.
class Canvas final : public Visual {
public:
    enum class Mode {
        /// Part of the canvas above it.
        Nested,
        /// Covers the stage, over the world. It keeps itself in front of the camera, so its widgets have world
        /// positions like everything else. It belongs directly under objects that have no transform.
        Screen,
        /// Stands in the world, scaled from design units.
        World,
    };

    explicit Canvas(Mode mode = Mode::Nested, std::optional<int> drawOrder = {}) : order(drawOrder), _mode(mode) {}

    /// With an order of its own it is drawn as a separate layer, and no scroll view clips it.
    std::optional<int> order;
    /// False lets the pointer pass through everything below.
    bool interactive = true;

    bool Enter(ViewState& view) const override;
    void OnCreate() override;
    void OnEnable() override { TellWidget(); }
    void OnDisable() override { TellWidget(); }

private:
    void TellWidget() const;
    void CoverStage() const;

    Mode _mode;
};

}  // namespace quellmor

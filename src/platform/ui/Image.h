#pragma once

#include "platform/graphics/PictureGraphic.h"
#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// Fills its widget with a picture, or with its plain colour when it is `solid`.
class Image final : public PictureGraphic {
public:
    /// How `fillAmount` shows: as a bar from the left, or clockwise from the top.
    enum class Fill { Bar, Radial };

    using PictureGraphic::PictureGraphic;

    float fillAmount = 1;
    Fill fill = Fill::Bar;
    bool solid = false;

    void OnCreate() override;
    void Draw(Painter& painter, const ViewState& view) override;

private:
    Handle<Widget> _widget;
};

}  // namespace quellmor

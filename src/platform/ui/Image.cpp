/*
 * Draws a widget's picture or plain colour, cut down to `fillAmount`. The order of the cases in
 * Draw matters: a full image skips the partial ways, and a radial fill is chosen before slicing is
 * considered.
 */
#include "platform/ui/Image.h"

#include "platform/graphics/Painter.h"

namespace quellmor {

void Image::OnCreate() {
    _widget = Owner().Require<Widget>();
    PictureGraphic::OnCreate();
}

void Image::Draw(Painter& painter, const ViewState& view) {
    const Rect whole = _widget->LocalRect();
    // At 0.25, a widget 200 wide is filled over its left 50.
    const Rect filled{whole.min, whole.At({Clamp01(fillAmount), 1})};
    const Picture* picture = GetPicture();

    if (!picture) {
        if (solid) painter.Fill(view, filled, color);
    } else if (fillAmount >= 1) {
        painter.DrawImage(view, *picture, whole, color);
    } else if (fill == Fill::Radial) {
        painter.DrawSector(view, *picture, whole, color, fillAmount);
    } else if (picture->Sliced()) {
        painter.DrawImage(view, *picture, filled, color);
    } else {
        ViewState cropped = view;
        // The picture keeps its full size and is clipped, where a sliced one is fitted into the
        // shorter bar.
        cropped.clip = view.clip.Intersection(view.matrix.Bounds(filled));
        painter.DrawImage(cropped, *picture, whole, color);
    }
}

}  // namespace quellmor

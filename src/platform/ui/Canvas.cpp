/*
 * Places and sizes a canvas and adjusts the view state for what it shows. In Screen mode
 * CoverStage follows the camera, once on creation and again whenever onSettle is raised.
 */
#include "platform/ui/Canvas.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/layout/Widget.h"

namespace quellmor {

void Canvas::OnCreate() {
    if (_mode == Mode::World) Owner().scale = Vec2::All(WorldUnitsPerDesignUnit);
    if (_mode == Mode::Screen) {
        CoverStage();
        GetScene().onSettle.Add(*this, &Canvas::CoverStage);
    }
}

void Canvas::TellWidget() const {
    if (Widget* widget = Owner().Get<Widget>()) widget->CanvasChanged();
}

void Canvas::CoverStage() const {
    const Camera& camera = Camera::Of(GetScene());
    Owner().position = camera.centre;
    Owner().scale = Vec2::All(camera.Unit());

    const Vec2 stage = GetEngine().viewport.StageSize();
    Widget& widget = Owner().Require<Widget>();
    // Position and scale are refreshed on every call, but the layout is redone only when the
    // stage's size has changed.
    if (widget.Size() == stage) return;
    widget.SetSize(stage);
    if (Running()) widget.LayOutNow();
}

bool Canvas::Enter(ViewState& view) const {
    const Viewport& viewport = GetEngine().viewport;
    if (_mode == Mode::Screen) {
        // The same as going through the camera, without the rounding that would make the interface shiver.
        view.matrix = viewport.StageToPixels();
        view.layer = {.onScreen = true};
    }
    if (order) {
        view.layer.order = *order;
        // Replaces the clip inherited from above with the whole stage.
        view.clip = viewport.StagePixels();
        view.insideScrollView = false;
    }
    // A canvas can only take interaction away: true here under a false above stays false.
    view.interactive &= interactive;
    return Enabled();
}

}  // namespace quellmor

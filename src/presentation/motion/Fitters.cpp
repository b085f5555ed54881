/*
 * Sizes objects when they are enabled: a widget to the summed heights of its listed children, and
 * a sprite's object to the camera's view.
 */
#include "presentation/motion/Fitters.h"

#include "platform/graphics/Camera.h"

namespace quellmor {

void DynamicContentSizeFitter::OnContentSizeChanged() const {
    auto& widget = Owner().Require<Widget>();
    float height = 0;
    for (const Handle<Widget>& child : _children) {
        if (child)
            height += child->Measure(widget.Size().x > 0 ? widget.InnerRect().Size().x : Viewport::DesignSize.x).y;
    }
    widget.EditPlacement().height = height;
}

void ResizeScript::OnEnable() {
    const Vec2 view = Camera::Of(GetScene()).ViewSize(GetEngine().viewport);
    const Vec2 picture = spriteRenderer->Size();
    // The axes scale separately, so a 10 by 5 view over a 5 by 5 picture gives {2, 1} and changes
    // the proportions.
    Owner().scale = {view.x / picture.x, view.y / picture.y};
}

}  // namespace quellmor

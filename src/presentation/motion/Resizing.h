#pragma once

#include "platform/ui/layout/Widget.h"
#include "presentation/tween/ValueTweens.h"

namespace quellmor {

/// A tween of a widget's size, which waits its time out if the widget goes first.
inline AnimationPtr Resizing(Handle<Widget> widget, Vec2 from, Vec2 to, float duration) {
    const auto resize = [widget = std::move(widget)](Vec2 size) {
        if (widget) widget->SetSize(size);
    };
    return Vector2InterpolationAnimation::Create(from, to, resize, duration);
}

}  // namespace quellmor

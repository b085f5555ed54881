#pragma once

#include <vector>

#include "platform/ui/layout/Widget.h"
#include "platform/world/Sprite.h"

namespace quellmor {

/// Makes its widget as tall as some others together, when it is shown and when it is told that they changed.
class DynamicContentSizeFitter final : public Component {
public:
    const std::vector<Handle<Widget>>& Children() const { return _children; }
    void AddChild(Widget& child) { _children.emplace_back(child); }
    void OnContentSizeChanged() const;

    void OnEnable() override { OnContentSizeChanged(); }

private:
    std::vector<Handle<Widget>> _children;
};

/// Stretches its object so that a background fills the camera's view.
class ResizeScript final : public Component {
public:
    Handle<Sprite> spriteRenderer;

    void OnEnable() override;
};

}  // namespace quellmor

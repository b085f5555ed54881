#pragma once

#include <string>
#include <vector>

#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// A named widget as the player sees it.
struct SeenWidget {
    Handle<Widget> widget;
    std::string name;
    /// The texts at and below it, without markup, joined by spaces.
    std::string text;
    /// In pixels.
    Rect rect;
    /// False for a control that is not interactable.
    bool enabled = true;
    /// One of its texts is cut: it ends in an ellipsis, or its box reaches past its parent's or out of sight.
    bool truncated = false;
};

/// Every named widget that can be seen, in the order of the tree.
std::vector<SeenWidget> SurveyWidgets(Scene& scene);

/// Scrolls a widget of that name into view, if one is shown in a scroll view.
void RevealWidget(Scene& scene, std::string_view name);

}  // namespace quellmor

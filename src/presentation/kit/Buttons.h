#pragma once

#include "platform/ui/controls/Control.h"
#include "presentation/kit/Basics.h"

namespace quellmor {

/// Green confirms, blue is the lesser choice, orange costs or earns something, red destroys.
enum class Style { Primary, Secondary, Price, Danger };

namespace ui {

/// Makes anything a button that dips while it is pressed. Every button of the kit goes through here.
Node Pressable(std::string id, Node look);

/// Turns grey while it is not interactable.
Node Button(std::string id, Text text, Style style);
Node Button(std::string id, std::string icon, Text text, Style style);
Node Button(std::string id, Node content, Style style);

/// A square of the navigation's colour.
Node IconButton(std::string id, std::string icon);
/// A gold-rimmed disc with a caption, for the edges of the battlefield.
Node RoundButton(std::string id, std::string icon, Text caption);
/// Underlined text on paper.
Node Link(std::string id, Text text);

/// A tab is a Button whose first Image is its highlight.
Node Tab(std::string id, Text text);
Node TabBar(std::vector<Node> tabs);
/// Gives a tab's text its selected or its muted look.
void StyleTabText(const Object& tab, bool selected);

}  // namespace ui
}  // namespace quellmor

#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/text/Label.h"
#include "presentation/kit/Text.h"
#include "presentation/kit/Theme.h"

namespace quellmor::ui {

Node Label(Text text, const TextStyle& style);
Node Icon(std::string picture, float size);
/// An icon and a text side by side, such as a price.
Node IconText(std::string picture, Text text, const TextStyle& style);
/// A particle effect, pinned to the centre of its parent.
Node Effect(std::string name);

/// A rule with a caption at its start, that opens a group on dark ground or on paper.
Node Section(Text caption);
Node PaperSection(Text caption);

/// A dark panel, a hollow in the paper, a raised paper row of a list, and a dark capsule for a figure.
Node Panel(Node content);
Node Well(Node content);
Node ListRow(Node content);
Node Pill(Node content);
/// A red dot with a count or a mark, on the top right corner of its parent.
Node Badge(Text text);

enum class BarColor { Green, Blue, Gold, Red, Violet };

/// `fill` is pointed at the image whose fillAmount it shows.
Node Bar(BarColor color, float height, Handle<Image>& fill, Text caption = {});
/// Its fill is the object named "fill".
Node Bar(BarColor color, float height, Text caption = {});
/// A ring that fills clockwise around an icon.
Node Dial(std::string icon, float size, Handle<Image>& fill);

}  // namespace quellmor::ui

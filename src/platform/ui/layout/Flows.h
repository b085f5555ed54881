#pragma once

#include <span>

#include "platform/ui/layout/Layout.h"

namespace quellmor {

class Widget;

/// The room that the children need, without the padding.
Vec2 MeasureFlow(const Layout& layout, std::span<Widget* const> children, float maxWidth);
void ArrangeFlow(const Layout& layout, std::span<Widget* const> children, const Rect& rect);

}  // namespace quellmor

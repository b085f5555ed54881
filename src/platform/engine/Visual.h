#pragma once

#include <compare>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace quellmor {

class Painter;

/// Later layers are drawn over earlier ones and get the pointer first. Within one, the tree's order decides.
struct DrawLayer {
    bool onScreen = false;
    int order = 0;

    auto operator<=>(const DrawLayer&) const = default;
};

/// How an object appears, as handed down the tree.
struct ViewState {
    /// From the object's own units to pixels.
    Affine matrix;
    /// Pixels to a design unit for things at rest; their art is rasterised for it.
    float pixelScale = 1;
    float opacity = 1;
    /// In pixels.
    Rect clip;
    bool insideScrollView = false;
    bool interactive = true;
    DrawLayer layer;
};

/// A component that has a say in how its object, and all below it, appear.
class Visual : public Component {
public:
    /// Adjusts the view for the object and its children; false hides them. Called even while disabled.
    virtual bool Enter(ViewState& /*view*/) const { return true; }
    virtual void Draw(Painter& /*painter*/, const ViewState& /*view*/) {}
};

/// A visual with a tint.
class Graphic : public Visual {
public:
    Color color;
};

}  // namespace quellmor

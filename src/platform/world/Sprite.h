#pragma once

#include "platform/engine/Viewport.h"
#include "platform/graphics/PictureGraphic.h"

namespace quellmor {

/// A picture at its natural size, placed by its object's transform.
class Sprite final : public PictureGraphic {
public:
    using PictureGraphic::PictureGraphic;

    /// The point of the picture that lies on the object's origin, as fractions from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The local length of one of the picture's units. A rig that is built in design units sets it to 1.
    float unit = WorldUnitsPerDesignUnit;

    /// In local units.
    Vec2 Size() const;

    void Draw(Painter& painter, const ViewState& view) override;
};

}  // namespace quellmor

/*
 * Draws the picture at its scaled size, shifted so that the pivot lands on the local origin;
 * without a picture the size is zero and nothing is drawn.
 */
#include "platform/world/Sprite.h"

#include "platform/graphics/Painter.h"

namespace quellmor {

Vec2 Sprite::Size() const {
    return GetPicture() ? GetPicture()->size * unit : Vec2{};
}

void Sprite::Draw(Painter& painter, const ViewState& view) {
    if (!GetPicture()) return;
    const Vec2 corner = -(Size() * pivot);
    painter.DrawSprite(view, *GetPicture(), {corner, corner + Size()}, color);
}

}  // namespace quellmor

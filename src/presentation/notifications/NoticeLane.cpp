#include "presentation/notifications/NoticeLane.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "presentation/kit/Theme.h"

namespace quellmor {

void NoticeLane::OnLateUpdate(float) {
    auto& body = Owner().Require<Widget>();
    const Camera& camera = Camera::Of(GetScene());
    const float width = body.Size().x;
    const float viewWidth = camera.ViewSize(GetEngine().viewport).x / WorldUnitsPerDesignUnit;
    const float reach = std::max(0.0f, (viewWidth - width) / 2 - Theme::Gap);
    const float x = (Owner().Parent()->WorldPosition().x - camera.centre.x) / WorldUnitsPerDesignUnit + _offset.x;
    // No further than its own width, so that the text of a fighter who is out of sight stays out of sight.
    const float inward = std::clamp(std::clamp(x, -reach, reach) - x, -width, width);
    body.SetAnchoredPosition(_offset + Vec2{inward, 0});
}

}  // namespace quellmor

/*
 * Compares, at each fixed step, the markers now within the ellipse with those remembered from the
 * step before, and raises the differences as exits and entries.
 */
#include "arena/controlpoint/CrystalArea.h"

#include <algorithm>

namespace quellmor {

bool CrystalArea::Contains(Vec2 point) const {
    const Vec2 offset = point - Owner().WorldPosition();
    // Scales the ellipse to a unit circle, so both radii must be non-zero. With radii 1 and 0.4,
    // an offset of (0.6, 0.2) gives 0.36 + 0.25 = 0.61, inside; (0.6, 0.36) gives 1.17, outside.
    const float x = offset.x / radii.x;
    const float y = offset.y / radii.y;
    return x * x + y * y <= 1;
}

void CrystalArea::OnFixedUpdate() {
    std::vector<Handle<Collider>> now;
    for (Collider* collider : Physics::Colliders(GetScene())) {
        if (collider->layer == layer && Contains(collider->Owner().WorldPosition())) now.emplace_back(*collider);
    }
    const auto present = [&now](const Inside& inside) {
        return inside.marker &&
               std::ranges::any_of(now, [&](const Handle<Collider>& c) { return c == inside.marker; });
    };
    std::vector<const Object*> gone;
    std::erase_if(_inside, [&](const Inside& inside) {
        if (present(inside)) return false;
        gone.push_back(inside.key);
        return true;
    });
    std::vector<const Object*> came;
    for (const Handle<Collider>& collider : now) {
        const bool known =
            std::ranges::any_of(_inside, [&](const Inside& inside) { return inside.marker == collider; });
        if (known) continue;
        _inside.push_back({&collider->Owner(), collider});
        came.push_back(&collider->Owner());
    }
    // Raised only once `_inside` is up to date, so no listener runs while it is being edited.
    for (const Object* key : gone) onCollisionExit.Raise(key);
    for (const Object* key : came) onCollisionEnter.Raise(key);
}

void CrystalArea::OnDestroy() {
    onCollisionEnter.Clear();
    onCollisionExit.Clear();
}

}  // namespace quellmor

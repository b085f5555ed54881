/*
 * Keeps living fighters apart through a list shared by the scene, which a Spacing joins when
 * enabled and leaves when disabled. In its fixed step each one moves only itself, by half the
 * overlap it finds, so a pair parts through the steps of both.
 */
#include "battle/fighters/Spacing.h"

#include <algorithm>
#include <vector>

#include "battle/fighters/BaseCharacter.h"
#include "platform/engine/Scene.h"

namespace quellmor {
namespace {

using Crowd = std::vector<Handle<Spacing>>;

bool Standing(const Spacing& spacing) {
    const auto* fighter = spacing.Owner().Get<BaseCharacter>();
    return fighter && !fighter->IsDead();
}

}  // namespace

void Spacing::OnEnable() {
    GetScene().Local<Crowd>().emplace_back(*this);
}

void Spacing::OnDisable() {
    std::erase(GetScene().Local<Crowd>(), Handle<Spacing>(*this));
}

void Spacing::OnFixedUpdate() {
    if (!Standing(*this)) return;
    for (const Handle<Spacing>& neighbour : GetScene().Local<Crowd>()) {
        Spacing* other = neighbour.Get();
        if (!other || other == this || !Standing(*other)) continue;
        Vec2 apart = Owner().WorldPosition() - other->Owner().WorldPosition();
        // Depth counts double: two figures a little apart in height still overlap on the screen.
        apart.y *= 2;
        const float distance = apart.Length();
        const float most = std::max(room, other->room);
        if (distance >= most) continue;
        // Two at the very same point have no direction between them, so the one in its step goes
        // along positive y.
        const Vec2 away = distance > 0 ? apart / distance : Vec2{0, 1};
        const Vec2 push = away * ((most - distance) / 2);
        // Halving y undoes the doubling above.
        Owner().SetWorldPosition(Owner().WorldPosition() + Vec2{push.x, push.y / 2});
    }
}

}  // namespace quellmor

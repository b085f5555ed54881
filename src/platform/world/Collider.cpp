/*
 * Keeps a list of the enabled colliders in each scene and answers overlap and raycast questions
 * about them. Both work on WorldBounds, computed afresh from the owner's matrix, so a turned box
 * is tested by its upright bounds. Raycast asks each collider in the wanted layers for its
 * distance along the ray and keeps the best hit.
 */
#include "platform/world/Collider.h"

#include "platform/engine/Scene.h"

namespace quellmor {
namespace {

struct RunningColliders {
    std::vector<Collider*> all;
};

// Needs a direction of length 1. From (-5, 0) along (1, 0) with radius 3, outside is 16 and toward
// is 5, so the distance is 5 - 3 = 2. A start inside the circle gives 0.
std::optional<float> DistanceToCircle(Vec2 fromCentre, Vec2 direction, float radius) {
    const float outside = fromCentre.SquaredLength() - radius * radius;
    if (outside <= 0) return 0;
    const float toward = -Dot(fromCentre, direction);
    if (toward < 0 || toward * toward < outside) return std::nullopt;
    return toward - std::sqrt(toward * toward - outside);
}

// Narrows the stretch of the ray that lies within the box on both axes. Starting at 0 makes a
// start inside the box give 0 and rules out boxes behind the origin.
std::optional<float> DistanceToBox(Vec2 origin, Vec2 direction, const Rect& box) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float low = box.min.*axis - origin.*axis;
        const float high = box.max.*axis - origin.*axis;
        // A ray parallel to this axis's sides never crosses them, so it either misses or leaves
        // the stretch as it is; dividing would not work here.
        if (direction.*axis == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        const auto [near, far] = std::minmax({low / direction.*axis, high / direction.*axis});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Rect Collider::WorldBounds() const {
    return Owner().WorldMatrix().Bounds(Rect::Around(offset, shape == Shape::Circle ? Vec2::All(size.x) : size));
}

// Either shape is a box with a radius around it: a circle's box is a point, a box's radius is zero.
bool Collider::Overlaps(const Collider& other) const {
    Vec2 reach;
    float radius = 0;
    for (const Collider* collider : {this, &other}) {
        const Vec2 half = collider->WorldBounds().Size() / 2;
        if (collider->shape == Shape::Circle) {
            radius += half.x;
        } else {
            reach += half;
        }
    }
    const Vec2 apart = WorldBounds().Centre() - other.WorldBounds().Centre();
    // With a box of half size (1, 1), a circle of radius 5 and centres (4, 5) apart, the gap is
    // (3, 4), whose length of 5 just counts as touching.
    const Vec2 gap{std::max(0.0f, std::abs(apart.x) - reach.x), std::max(0.0f, std::abs(apart.y) - reach.y)};
    return gap.Length() <= radius;
}

std::optional<float> Collider::DistanceAlong(Vec2 origin, Vec2 direction) const {
    const Rect bounds = WorldBounds();
    return shape == Shape::Circle ? DistanceToCircle(origin - bounds.Centre(), direction, bounds.Size().x / 2)
                                  : DistanceToBox(origin, direction, bounds);
}

void Collider::OnEnable() {
    GetScene().Local<RunningColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    // The list holds plain pointers, so a collider must leave it when it stops running.
    std::erase(GetScene().Local<RunningColliders>().all, this);
}

const std::vector<Collider*>& Physics::Colliders(Scene& scene) {
    return scene.Local<RunningColliders>().all;
}

std::optional<RaycastHit> Physics::Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                           LayerMask layers) {
    // Equal distances are settled by the centre nearest to the hit point. That decides between
    // colliders that all contain the origin, since each of them is hit at distance 0.
    const auto rank = [](const RaycastHit& hit) {
        return std::pair(hit.distance, (hit.collider->WorldBounds().Centre() - hit.point).SquaredLength());
    };
    // Makes the distances along the ray comparable with the limit, whatever length the caller's
    // direction has.
    direction = direction.Normalized();
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Colliders(scene)) {
        const auto along = collider->InLayers(layers) ? collider->DistanceAlong(origin, direction) : std::nullopt;
        if (!along || *along > distance) continue;
        const RaycastHit hit{collider, origin + direction * *along, *along};
        if (!nearest || rank(hit) < rank(*nearest)) nearest = hit;
    }
    return nearest;
}

}  // namespace quellmor

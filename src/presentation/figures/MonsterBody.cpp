/*
 * Builds a monster's figure from its rig and passes state, attacks, blows and direction on to it.
 * OnCreate makes the shadow, the figure with its spring and marker points, and the tree of parts,
 * then adds the animator. It also fills the handles that the other methods dereference, so it has
 * to run before them.
 */
#include "presentation/figures/MonsterBody.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/world/Sprite.h"
#include "presentation/figures/SquashSpring.h"

namespace quellmor {
namespace {

/// How hard a blow squashes the figure, in squash per second.
constexpr float BlowKick = 4;

/// From the canvas, whose y points down, to the figure's own units, with the soles at the origin.
Vec2 FromCanvas(Vec2 offset) {
    // A point 10 right of the soles and 50 above them has the offset (10, -50) and becomes (10,
    // 50) before scaling.
    return Vec2{offset.x, -offset.y} * WorldUnitsPerDesignUnit;
}

Object& AddPoint(Object& figure, std::string name, Vec2 onCanvas) {
    Object& point = figure.AddChild(std::move(name));
    point.position = FromCanvas(onCanvas - MonsterSoles);
    return point;
}

const Picture& PictureOf(const Object& object, std::string_view name) {
    return object.GetScene().GetEngine().services.assets.GetPicture(name);
}

void AddPicture(Object& joint, const MonsterPart& part) {
    // Pivots are computed as fractions of MonsterCanvas, so a picture of another size would turn
    // about the wrong point.
    if (PictureOf(joint, part.picture).size != Vec2::All(MonsterCanvas))
        throw std::runtime_error(fmt::format("{} is not drawn on the whole canvas", part.picture));
    joint.AddChild().Add<Sprite>(part.picture).pivot = {part.joint.x / MonsterCanvas,
                                                        1 - part.joint.y / MonsterCanvas};
}

/// Builds what hangs from the part, or from the root when there is none, in the order of the rig's list.
void AddParts(Object& holder, const MonsterRig& rig, const MonsterPart* part) {
    // With no part, the empty name matches the parts that name no parent, which start the tree.
    const std::string_view name = part ? std::string_view(part->name) : "";
    const Vec2 joint = part ? part->joint : MonsterSoles;
    for (const MonsterPart& each : rig.parts) {
        // The part's own picture is added when the loop reaches its entry, so children listed
        // earlier come before it and later ones after it. The comparison is by address, which is
        // why the loop takes references.
        if (&each == part && !each.picture.empty()) {
            AddPicture(holder, each);
        } else if (each.parent == name && &each != part) {
            Object& child = holder.AddChild(each.name);
            child.position = FromCanvas(each.joint - joint);
            AddParts(child, rig, &each);
        }
    }
}

}  // namespace

void MonsterBody::OnCreate() {
    const MonsterRigs& rigs = OfflineGameService::Instance(*this).gameConfiguration.monsters;
    const auto found = rigs.find(_monster);
    if (found == rigs.end()) throw std::invalid_argument(fmt::format("There is no monster \"{}\"", _monster));
    const MonsterRig& rig = found->second;
    Object& body = Owner();

    if (!rig.shadow.empty()) {
        const float width = PictureOf(body, rig.shadow).size.x;
        // The shadow hangs from the body, outside the figure's scale, so rig.scale is applied
        // here. With a picture 200 wide, shadowWidth 100 and scale 1.5, the factor is 0.75.
        // Squashing and mirroring the figure leave the shadow alone.
        body.AddChild("shadow").Add<Sprite>(rig.shadow).unit *= rig.shadowWidth * rig.scale / width;
    }
    Object& figure = body.AddChild("figure");
    figure.scale = Vec2::All(rig.scale);
    _spring = figure.Add<SquashSpring>();
    // The spring computes the scale from rest, so without this it would pull the figure to its
    // default of 1.
    _spring->rest = figure.scale;
    _hitPoint = AddPoint(figure, "hit", rig.hit);
    _top = AddPoint(figure, "top", rig.top);
    AddParts(figure.AddChild("root"), rig, nullptr);
    _figure = figure;

    // Last, so that the animator finds every part that its clips move.
    _events = body.Add<AnimationEventRelay>();
    _animator = body.Add<Animator>(rig.animation);
}

void MonsterBody::SetState(MonsterState state) {
    _animator->SetInt("State", static_cast<int>(state));
}

void MonsterBody::Attack() {
    _animator->SetTrigger("Attack");
}

void MonsterBody::Hit() {
    _spring->Kick(BlowKick);
}

void MonsterBody::SetDirection(Vec2 direction) {
    if (direction.x == 0) return;
    float& x = _figure->scale.x;
    // The art faces left, so facing right is the negative scale: 1.5 becomes -1.5. SquashSpring
    // keeps that sign when it writes the scale.
    x = direction.x > 0 ? -std::abs(x) : std::abs(x);
}

Animator& MonsterBody::GetAnimator() const {
    return *_animator;
}

AnimationEventRelay& MonsterBody::Events() const {
    return *_events;
}

Object& MonsterBody::Figure() const {
    return *_figure;
}

Object& MonsterBody::HitPoint() const {
    return *_hitPoint;
}

Object& MonsterBody::Top() const {
    return *_top;
}

}  // namespace quellmor

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ItemLook.h"
#include "core/looks/CharacterLook.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"

namespace quellmor {

/// The weapon a figure holds, by which its basic attack is chosen.
QUELLMOR_ENUM(WeaponKind, Melee1H, Melee2H, Paired, Bow, Crossbow, Firearm, Throwable);

/// The layered cut-out figure of the hero and of the bosses: a look from content/looks, the equipment shown over
/// it, a face and the state machine of content/animations/hero.json. It stands on its object's origin, facing
/// right.
///
/// The state machine has the int "State" (the CharacterState numbers), the bool "Action", the float "Speed" and
/// the triggers "Slash1H", "ShotBow", "Cast", "Jab", "TripleShot", "HeavenCast", "DevilFury" and "Hit". Its clips
/// raise "Slash" as a swing begins, "Hit" when it lands, "Shot" as an arrow leaves, "Cast" as a spell leaves and
/// "Dead" when the fall is over.
class CharacterBody final : public Component, public DressableBody {
public:
    explicit CharacterBody(std::string look) : _look(std::move(look)) {}

    /// Replaces the whole look, equipment included. An unknown look throws.
    void LoadLook(std::string_view look);
    /// Throws unless the group has a look of that id.
    void Equip(EquipmentPart part, SpriteGroup group, const std::string& spriteId) override;
    /// Back to what the look itself shows there.
    void Unequip(EquipmentPart part);
    /// Only the sign of x counts; an upright direction keeps the side it faces.
    void SetDirection(Vec2 direction) override;
    /// "Default", "Angry", "Hurt" or "Dead".
    void SetExpression(std::string_view expression);
    WeaponKind GetWeaponKind() const;

    Animator& GetAnimator() const;
    AnimationEventRelay& Events() const;
    /// What is lifted when the figure leaves the ground, and the shadow that stays on it.
    Object& Figure() const;
    Object& Shadow() const;

    void OnCreate() override;

private:
    struct Worn {
        SpriteGroup group{};
        std::string spriteId;
    };

    void OnLateUpdate(float deltaTime) override;

    const CharacterLook& Look() const;
    void Dress();
    /// What the hand holds: cloth before anything else, and otherwise the weapon put on last.
    const Worn* HeldWeapon() const;
    std::string ShownExpression() const;
    void ShowExpression();

    std::string _look;
    std::map<EquipmentPart, Worn> _worn;
    /// The hand's parts in the order they were dressed.
    std::vector<EquipmentPart> _handOrder;
    std::string _expression = "default";
    std::string _shownExpression;
    bool _facingLeft = false;
};

}  // namespace quellmor

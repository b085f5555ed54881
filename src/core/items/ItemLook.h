#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/items/Item.h"
#include "platform/base/Geometry.h"

namespace quellmor {

QUELLMOR_ENUM(CharacterDirection, Left, Top, Right, Bottom);
QUELLMOR_ENUM(SpriteGroup, Armor, MeleeWeapon1H, MeleeWeapon2H, Shield, Bow);
QUELLMOR_ENUM(EquipmentPart, Armor, Helmet, MeleeWeapon1H, MeleeWeapon2H, Shield, Bow);

/// What the rules ask of a hero's body: to wear a sprite and to turn.
class DressableBody {
public:
    virtual ~DressableBody() = default;

    /// Throws unless exactly one sprite of the group has the id.
    virtual void Equip(EquipmentPart part, SpriteGroup group, const std::string& spriteId) = 0;
    virtual void SetDirection(Vec2 direction) = 0;

    /// The parts that show cloth, which equipment must not replace.
    std::set<EquipmentPart> clothHeldParts;
};

namespace Utils {

/// Shows the item on each body that is there. Items that have no look change nothing.
void TryEquip(const Item& item, const std::vector<DressableBody*>& bodies);
void SetDirection(CharacterDirection direction, DressableBody& body);

}  // namespace Utils

}  // namespace quellmor

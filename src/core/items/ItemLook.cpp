/*
 * Shows items on a hero's bodies and turns those bodies. TryEquip asks PlacementOf where an item
 * type belongs, then dresses each body that is present. The set of cloth-held parts on each body
 * is the shared state that keeps equipment from covering cloth.
 */
#include "core/items/ItemLook.h"

#include <optional>

namespace quellmor {
namespace {

// The group says which sprites the id is looked up in, the part says where on the body the sprite
// goes. The two can differ, as they do for wands.
struct Placement {
    SpriteGroup group;
    EquipmentPart part;
};

std::optional<Placement> PlacementOf(ItemType type) {
    using enum ItemType;
    switch (type) {
        case LightArmor:
        case MediumArmor:
        case HeavyArmor:
        case ClothBody: return Placement{SpriteGroup::Armor, EquipmentPart::Armor};
        case LightHelmet:
        case MediumHelmet:
        case HeavyHelmet:
        case ClothHelmet: return Placement{SpriteGroup::Armor, EquipmentPart::Helmet};
        case Sword:
        case Axe:
        case ClothSword:
        case ClothAxe: return Placement{SpriteGroup::MeleeWeapon2H, EquipmentPart::MeleeWeapon2H};
        case Hammer:
        case ClothHammer: return Placement{SpriteGroup::MeleeWeapon1H, EquipmentPart::MeleeWeapon1H};
        // Daggers have no cloth of their own, so they go where a cloth sword can cover them.
        case Dagger:
        case Wand:
        case ClothWand: return Placement{SpriteGroup::MeleeWeapon1H, EquipmentPart::MeleeWeapon2H};
        case Shield:
        case ClothShield: return Placement{SpriteGroup::Shield, EquipmentPart::Shield};
        case Bow:
        case ClothBow: return Placement{SpriteGroup::Bow, EquipmentPart::Bow};
        default: return std::nullopt;
    }
}

}  // namespace

void Utils::TryEquip(const Item& item, const std::vector<DressableBody*>& bodies) {
    const bool isCloth = IsCloth(item);
    const std::optional<Placement> placement = PlacementOf(item.itemType);
    // Cloth is recognised by its type alone, while other items also need the Equipment tag. A type
    // without a placement ends here.
    if (!placement || !(isCloth || item.HasTag(ItemTag::Equipment))) return;

    for (DressableBody* body : bodies) {
        // Only equipment gives way to a held part; new cloth replaces old cloth. A sword and a
        // cloth sword therefore end with the cloth showing, whichever is put on first.
        if (!body || (!isCloth && body->clothHeldParts.contains(placement->part))) continue;
        body->Equip(placement->part, placement->group, item.spriteId);
        // The part is marked after Equip has succeeded, so a sprite that cannot be found does not
        // block equipment from it.
        if (isCloth) body->clothHeldParts.insert(placement->part);
    }
}

void Utils::SetDirection(CharacterDirection direction, DressableBody& body) {
    switch (direction) {
        case CharacterDirection::Left: return body.SetDirection({-1, 0});
        case CharacterDirection::Top: return body.SetDirection({0, 1});
        case CharacterDirection::Right: return body.SetDirection({1, 0});
        case CharacterDirection::Bottom: return body.SetDirection({0, -1});
    }
}

}  // namespace quellmor

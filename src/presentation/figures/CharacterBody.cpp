/*
 * Builds a cut-out figure from named child objects and keeps its pictures, equipment, facing and
 * face in step with a look. OnCreate lays out the joint tree and loads the first look. LoadLook,
 * Equip and Unequip change _worn and _handOrder, and then Dress carries that state into the
 * sprites. The face goes its own way: OnLateUpdate checks the animator's states and swaps the
 * picture when the outcome differs from the one shown. Parts are found by name at each use, so
 * whatever touches a sprite or a scale needs OnCreate to have run.
 */
#include "presentation/figures/CharacterBody.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/world/Sprite.h"

namespace quellmor {
namespace {

/// The art is drawn on a 256 canvas with y down; the figure stands on this point of it.
constexpr Vec2 Feet{128, 236};
constexpr float Canvas = 256;
/// The far limbs are a little darker, so that they read as behind.
constexpr Color Far{0.82f, 0.82f, 0.88f, 1};

/// A part of the rig: its name, which the clips use, the part it hangs from and the point of the canvas that it
/// turns about. The order is the drawing order.
struct Joint {
    const char* name;
    const char* parent;
    Vec2 at;
};

// A parent stands before its children, because OnCreate looks it up among the objects already
// built. Hand follows Weapon and so is drawn over it.
constexpr std::array Rig{
    Joint{"Root", "Figure", Feet},           Joint{"Cape", "Root", {116, 146}},
    Joint{"LegBack", "Root", {139, 191}},    Joint{"LegFront", "Root", {106, 191}},
    Joint{"Torso", "Root", {124, 196}},      Joint{"ArmBack", "Torso", {104, 152}},
    Joint{"Body", "Torso", {124, 196}},      Joint{"Armor", "Torso", {124, 196}},
    Joint{"Head", "Torso", {124, 146}},      Joint{"HairBack", "Head", {124, 146}},
    Joint{"HelmetBack", "Head", {124, 146}}, Joint{"Skull", "Head", {124, 146}},
    Joint{"Face", "Head", {124, 146}},       Joint{"Blink", "Head", {124, 146}},
    Joint{"Hair", "Head", {124, 146}},       Joint{"Helmet", "Head", {124, 146}},
    Joint{"ShieldArm", "Torso", {104, 152}}, Joint{"Shield", "ShieldArm", {104, 152}},
    Joint{"ArmFront", "Torso", {150, 156}},  Joint{"Weapon", "ArmFront", {150, 156}},
    Joint{"Hand", "ArmFront", {150, 156}},
};

/// The parts that hold a picture, as opposed to the joints that only carry others.
bool HasPicture(std::string_view name) {
    // PartSprite requires a Sprite, so it must not be asked for the joints excluded here.
    return name != "Root" && name != "Torso" && name != "Head" && name != "ShieldArm" && name != "ArmFront";
}

// These parts share the one Weapon sprite, and HeldWeapon settles which of them it shows.
constexpr std::array HandParts{EquipmentPart::MeleeWeapon1H, EquipmentPart::MeleeWeapon2H, EquipmentPart::Bow};

bool IsHand(EquipmentPart part) {
    return std::ranges::count(HandParts, part) > 0;
}

/// The groups whose items go to the part, as the rules dress them.
bool Fits(EquipmentPart part, SpriteGroup group) {
    switch (part) {
        case EquipmentPart::Armor:
        case EquipmentPart::Helmet: return group == SpriteGroup::Armor;
        case EquipmentPart::MeleeWeapon1H: return group == SpriteGroup::MeleeWeapon1H;
        // A one-handed item may go here too. It keeps its own group, which GetWeaponKind reads
        // later.
        case EquipmentPart::MeleeWeapon2H:
            return group == SpriteGroup::MeleeWeapon1H || group == SpriteGroup::MeleeWeapon2H;
        case EquipmentPart::Shield: return group == SpriteGroup::Shield;
        case EquipmentPart::Bow: return group == SpriteGroup::Bow;
    }
    return false;
}

// The result refers into the game configuration and is not a copy.
const CharacterLook& FindLook(const Component& body, std::string_view name) {
    const CharacterLooks& looks = OfflineGameService::Instance(body).gameConfiguration.looks;
    const auto found = looks.find(name);
    if (found == looks.end()) throw std::invalid_argument(fmt::format("There is no look \"{}\"", name));
    return found->second;
}

Sprite& PartSprite(Object& owner, std::string_view name) {
    return owner.Find(name)->Require<Sprite>();
}

}  // namespace

void CharacterBody::OnCreate() {
    Object& owner = Owner();
    owner.AddChild("Shadow").Add<Sprite>("hero/shadow");
    owner.AddChild("Figure");
    for (const Joint& joint : Rig) {
        const Joint* parent = std::ranges::find(Rig, std::string_view(joint.parent), &Joint::name);
        // Root hangs from Figure, which is not in the rig, so it is measured from Feet and gets a
        // zero offset.
        const Vec2 from = parent == Rig.end() ? Feet : parent->at;
        Object& part = owner.Find(joint.parent)->AddChild(joint.name);
        // Offsets are relative to the parent, with y turned upward: Cape at {116, 146} under Root
        // at {128, 236} gets (-12, 90) before the conversion to world units.
        part.position = Vec2{joint.at.x - from.x, from.y - joint.at.y} * WorldUnitsPerDesignUnit;
        if (!HasPicture(joint.name)) continue;
        Sprite& sprite = part.Add<Sprite>();
        // The pivot is a fraction of the canvas, counted from the bottom: for LegBack, 139 / 256 =
        // 0.54 and 1 - 191 / 256 = 0.25. The picture then turns about its joint.
        sprite.pivot = {joint.at.x / Canvas, 1 - joint.at.y / Canvas};
    }
    PartSprite(owner, "LegBack").color = PartSprite(owner, "ArmBack").color = Far;

    // There is no animator yet, so ShownExpression falls back to _expression during this first
    // load.
    LoadLook(_look);
    owner.Add<Animator>("hero");
    owner.Add<AnimationEventRelay>();
}

// The animator goes on the owner, beside this component.
Animator& CharacterBody::GetAnimator() const {
    return Owner().Require<Animator>();
}

AnimationEventRelay& CharacterBody::Events() const {
    return Owner().Require<AnimationEventRelay>();
}

Object& CharacterBody::Figure() const {
    return *Owner().Find("Figure");
}

Object& CharacterBody::Shadow() const {
    return *Owner().Find("Shadow");
}

const CharacterLook& CharacterBody::Look() const {
    return FindLook(*this, _look);
}

// Finds the look before changing anything, so an unknown name leaves the present one in place.
// What was worn is forgotten, while the expression and the side faced carry over to the new look.
void CharacterBody::LoadLook(std::string_view look) {
    const CharacterLook& shown = FindLook(*this, look);
    // Set before ShowExpression runs, which takes the face from Look().
    _look = look;
    _worn.clear();
    _handOrder.clear();
    clothHeldParts.clear();
    Object& owner = Owner();
    const std::array<std::pair<const char*, const std::string*>, 9> parts{{
        {"Cape", &shown.cape},
        {"LegBack", &shown.legBack},
        {"LegFront", &shown.legFront},
        {"Body", &shown.body},
        {"ArmBack", &shown.armBack},
        {"Hand", &shown.armFront},
        {"Skull", &shown.head},
        {"HairBack", &shown.hairBack},
        {"Hair", &shown.hair},
    }};
    for (const auto& [name, picture] : parts) PartSprite(owner, name).SetPicture(*picture);
    PartSprite(owner, "Skull").color = shown.skin;
    PartSprite(owner, "Hair").color = PartSprite(owner, "HairBack").color = shown.hairColor;
    PartSprite(owner, "Blink").SetPicture(shown.face + "-blink");
    Shadow().scale = {shown.scale, shown.scale};
    Figure().scale = {_facingLeft ? -shown.scale : shown.scale, shown.scale};
    // The expression may be unchanged while the face belongs to another look. Clearing this keeps
    // ShowExpression from returning early with the old picture.
    _shownExpression.clear();
    ShowExpression();

    for (const LookEquipment& worn : shown.equipment) Equip(worn.part, worn.group, worn.spriteId);
    // Equip dresses the figure for each item, but a look without equipment never gets there and
    // would keep the previous pictures.
    Dress();
}

// Checks the group and the picture first, so a refused item leaves _worn and the sprites as they
// were. A hand part moves to the end of _handOrder: after MeleeWeapon1H, Bow and MeleeWeapon1H
// again, the order is Bow, MeleeWeapon1H.
void CharacterBody::Equip(EquipmentPart part, SpriteGroup group, const std::string& spriteId) {
    const std::string picture = WearPicture(spriteId);
    if (!Fits(part, group) || !GetEngine().services.assets.Pictures().contains(picture)) {
        throw std::invalid_argument(
            fmt::format("{} has no look \"{}\" for the {}", NameOf(group), spriteId, NameOf(part)));
    }
    _worn[part] = {group, spriteId};
    if (IsHand(part)) {
        std::erase(_handOrder, part);
        _handOrder.push_back(part);
    }
    Dress();
}

// Forgets the part, then lets Equip put back what the look lists for it, which for a hand part
// means the end of _handOrder. Dress is called directly only when the look has nothing for that
// part.
void CharacterBody::Unequip(EquipmentPart part) {
    _worn.erase(part);
    std::erase(_handOrder, part);
    clothHeldParts.erase(part);
    for (const LookEquipment& worn : Look().equipment) {
        if (worn.part == part) return Equip(worn.part, worn.group, worn.spriteId);
    }
    Dress();
}

// Searches from the latest hand part backwards for one in clothHeldParts, and otherwise takes the
// latest. Each part in _handOrder must have an entry in _worn, or at() throws, so the two are
// changed together. The pointer leads into _worn and is good until that entry is erased; null
// means an empty hand.
const CharacterBody::Worn* CharacterBody::HeldWeapon() const {
    const auto held = std::ranges::find_if(_handOrder.rbegin(), _handOrder.rend(),
                                           [this](EquipmentPart part) { return clothHeldParts.contains(part); });
    if (held != _handOrder.rend()) return &_worn.at(*held);
    return _handOrder.empty() ? nullptr : &_worn.at(_handOrder.back());
}

// Rewrites all the equipment sprites from _worn, so callers change the state first and need not
// say what changed.
void CharacterBody::Dress() {
    Object& owner = Owner();
    const auto pictureOf = [&](EquipmentPart part) {
        const auto worn = _worn.find(part);
        return worn == _worn.end() ? std::string() : WearPicture(worn->second.spriteId);
    };
    const std::string helmet = pictureOf(EquipmentPart::Helmet);
    const bool hasHelmetBack = GetEngine().services.assets.Pictures().contains(helmet + "-back");
    PartSprite(owner, "Armor").SetPicture(pictureOf(EquipmentPart::Armor));
    PartSprite(owner, "Helmet").SetPicture(helmet);
    // The back layer is optional: without a "-back" picture, or without a helmet, the sprite is
    // given an empty name.
    PartSprite(owner, "HelmetBack").SetPicture(!helmet.empty() && hasHelmetBack ? helmet + "-back" : "");
    // Only Hair gives way to a helmet; HairBack stays active.
    owner.Find("Hair")->SetActive(helmet.empty());
    PartSprite(owner, "Shield").SetPicture(pictureOf(EquipmentPart::Shield));
    const Worn* weapon = HeldWeapon();
    PartSprite(owner, "Weapon").SetPicture(weapon ? WearPicture(weapon->spriteId) : "");
}

// Goes by the item's group, not by the part it occupies: a one-handed item in MeleeWeapon2H still
// counts as Melee1H. An empty hand does as well.
WeaponKind CharacterBody::GetWeaponKind() const {
    const Worn* weapon = HeldWeapon();
    if (!weapon) return WeaponKind::Melee1H;
    switch (weapon->group) {
        case SpriteGroup::Bow: return WeaponKind::Bow;
        case SpriteGroup::MeleeWeapon2H: return WeaponKind::Melee2H;
        default: return WeaponKind::Melee1H;
    }
}

// Flips the sign and keeps the size, so a figure at scale 1.2 gets -1.2 when it turns left.
// _facingLeft hands the side on to the next LoadLook.
void CharacterBody::SetDirection(Vec2 direction) {
    if (direction.x == 0) return;
    _facingLeft = direction.x < 0;
    Vec2& scale = Figure().scale;
    scale.x = std::abs(scale.x) * (_facingLeft ? -1.0f : 1.0f);
}

// The name must match exactly, capital included. It is stored in lowercase because the picture
// names are built from it: "Angry" leads to the picture ending in "-angry".
void CharacterBody::SetExpression(std::string_view expression) {
    static constexpr std::array Known{"Default", "Angry", "Hurt", "Dead"};
    if (std::ranges::count(Known, expression) == 0)
        throw std::invalid_argument(fmt::format("There is no expression \"{}\"", expression));
    _expression = Utils::Lowercase(expression);
    ShowExpression();
}

// A blow and a fall show on the face until they are over, whatever the battle has set meanwhile.
std::string CharacterBody::ShownExpression() const {
    const Animator* animator = Owner().Get<Animator>();
    if (!animator || !animator->Enabled()) return _expression;
    // Death is tested first and so wins over a flinch on layer 2. _expression is left untouched
    // and shows again once neither state is playing.
    if (animator->StateName(0) == "Death") return "dead";
    if (animator->StateName(2) == "Flinch") return "hurt";
    return _expression;
}

void CharacterBody::OnLateUpdate(float /*deltaTime*/) {
    ShowExpression();
}

// Runs on every late update, so it returns before touching any part unless the expression has
// changed.
void CharacterBody::ShowExpression() {
    const std::string expression = ShownExpression();
    if (expression == _shownExpression) return;
    _shownExpression = expression;
    Object& owner = Owner();
    PartSprite(owner, "Face").SetPicture(Look().face + "-" + expression);
    owner.Find("Blink")->SetActive(expression == "default" || expression == "angry");
}

}  // namespace quellmor

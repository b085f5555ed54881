/*
 * Checks how a character's body is dressed, turned, given a new look and animated. The fixture
 * supplies the game's own looks, spawns a body with one of them, and reads the result from the
 * picture names of its named parts. Equipment goes on either directly, by part, sprite group and
 * sprite, or as an item through the same helper for several bodies. The last test steps the time
 * frame by frame to place the animation events.
 */
#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "platform/world/Sprite.h"
#include "presentation/figures/CharacterBody.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

class CharacterBodyTest : public GameTest {
protected:
    CharacterBodyTest() {
        // The looks are read once and copied into the configuration of each test, before any body
        // is made from them.
        static const CharacterLooks looks = OwnContent().configuration.looks;
        configuration.looks = looks;
    }

    CharacterBody& Body(const std::string& look = "male") {
        return Root().Spawn([&](Object& object) { object.Add<CharacterBody>(look); }).Require<CharacterBody>();
    }

    static std::string Picture(const CharacterBody& body, std::string_view part) {
        // The part must exist on the body, since the result of the search is used unchecked. An
        // empty name means that the part shows nothing.
        return body.Owner().Find(part)->Require<Sprite>().PictureName();
    }

    static Item Wear(ItemType type, std::string spriteId) {
        Item item;
        item.itemType = type;
        item.spriteId = std::move(spriteId);
        item.tags = {ItemTag::Equipment};
        return item;
    }
};

TEST_F(CharacterBodyTest, AnUnknownSpriteOrOneOfAnotherGroupIsRefusedAndChangesNothing) {
    CharacterBody& body = Body();
    // The first sprite is unknown. The shield in the next call does exist, but in the group
    // Shield, so asking for it as a bow fails too. Nothing may change on a refusal, which the
    // pictures below confirm.
    EXPECT_THROW(body.Equip(EquipmentPart::Helmet, SpriteGroup::Armor, "Colander"), std::invalid_argument);
    EXPECT_THROW(body.Equip(EquipmentPart::Shield, SpriteGroup::Bow, "MilitiaShield"), std::invalid_argument);
    EXPECT_THROW(body.LoadLook("elf"), std::invalid_argument);
    EXPECT_EQ(Picture(body, "Helmet"), "");
    EXPECT_EQ(Picture(body, "Shield"), "");
    EXPECT_EQ(Picture(body, "Skull"), "hero/male-head");
}

TEST_F(CharacterBodyTest, TheWeaponKindFollowsTheWeaponInTheHand) {
    struct Case {
        EquipmentPart part;
        SpriteGroup group;
        const char* spriteId;
        WeaponKind kind;
    };
    // The third case puts a one-handed weapon into the two-handed part: the kind follows the
    // sprite's group, not the part.
    const Case cases[] = {
        {EquipmentPart::MeleeWeapon2H, SpriteGroup::MeleeWeapon2H, "WayfarerSword", WeaponKind::Melee2H},
        {EquipmentPart::MeleeWeapon1H, SpriteGroup::MeleeWeapon1H, "PilgrimHammer", WeaponKind::Melee1H},
        {EquipmentPart::MeleeWeapon2H, SpriteGroup::MeleeWeapon1H, "HazelWand", WeaponKind::Melee1H},
        {EquipmentPart::Bow, SpriteGroup::Bow, "YewBow", WeaponKind::Bow},
    };
    CharacterBody& body = Body();
    EXPECT_EQ(body.GetWeaponKind(), WeaponKind::Melee1H);
    // Each replaces the one before it in the hand, whichever part that was in.
    for (const auto& [part, group, spriteId, kind] : cases) {
        SCOPED_TRACE(spriteId);
        body.Equip(part, group, spriteId);
        EXPECT_EQ(body.GetWeaponKind(), kind);
        EXPECT_EQ(Picture(body, "Weapon"), std::string("wear/") + spriteId);
    }
    // Equipping the bow did not discard the wand, which was still in its own part and returns to
    // the hand.
    body.Unequip(EquipmentPart::Bow);
    EXPECT_EQ(Picture(body, "Weapon"), "wear/HazelWand");
}

TEST_F(CharacterBodyTest, ClothKeepsItsPartAndTheHand) {
    CharacterBody& body = Body();
    const std::vector<DressableBody*> bodies{&body};
    // The cloth sword comes first and holds its part, so neither the sword nor the hammer after it
    // may show in the hand. No cloth holds the helmet part, so the ordinary helmet goes on and
    // hides the hair.
    Utils::TryEquip(Wear(ItemType::ClothSword, "CandySword"), bodies);
    Utils::TryEquip(Wear(ItemType::Sword, "WayfarerSword"), bodies);
    Utils::TryEquip(Wear(ItemType::Hammer, "PilgrimHammer"), bodies);
    Utils::TryEquip(Wear(ItemType::HeavyHelmet, "SquireHelm"), bodies);

    EXPECT_THAT(body.clothHeldParts, ElementsAre(EquipmentPart::MeleeWeapon2H));
    EXPECT_EQ(Picture(body, "Weapon"), "wear/CandySword");
    EXPECT_EQ(body.GetWeaponKind(), WeaponKind::Melee2H);
    EXPECT_EQ(Picture(body, "Helmet"), "wear/SquireHelm");
    EXPECT_FALSE(body.Owner().Find("Hair")->Active());
}

TEST_F(CharacterBodyTest, FacingLeftMirrorsTheFigureAloneAndAnUprightDirectionKeepsTheSide) {
    CharacterBody& body = Body();
    const float scale = configuration.looks.at("male").scale;
    body.SetDirection({-1, 0});
    // A direction without a horizontal share leaves the figure facing left.
    body.SetDirection({0, 1});
    EXPECT_EQ(body.Figure().scale, (Vec2{-scale, scale}));
    // Only the figure is mirrored; the shadow and the owner keep a positive scale.
    EXPECT_EQ(body.Shadow().scale, (Vec2{scale, scale}));
    EXPECT_EQ(body.Owner().scale, (Vec2{1, 1}));

    // The new look brings its own scale but must keep the side the body faces.
    body.LoadLook("boss-warrior");
    const float boss = configuration.looks.at("boss-warrior").scale;
    EXPECT_EQ(body.Figure().scale, (Vec2{-boss, boss}));
    // A small share to the right is enough to turn the figure.
    body.SetDirection({0.2f, -1});
    EXPECT_EQ(body.Figure().scale, (Vec2{boss, boss}));
}

TEST_F(CharacterBodyTest, ANewLookDropsTheEquipmentAndPutsOnItsOwn) {
    CharacterBody& body = Body();
    const std::vector<DressableBody*> bodies{&body};
    Utils::TryEquip(Wear(ItemType::ClothHelmet, "FestivalHat"), bodies);
    body.Equip(EquipmentPart::Shield, SpriteGroup::Shield, "MilitiaShield");

    body.LoadLook("female");
    // Were the held parts not cleared, the hat that is gone would still keep other helmets off.
    EXPECT_TRUE(body.clothHeldParts.empty());
    EXPECT_EQ(Picture(body, "Helmet"), "");
    EXPECT_EQ(Picture(body, "Shield"), "");
    EXPECT_TRUE(body.Owner().Find("Hair")->Active());
    EXPECT_EQ(Picture(body, "HairBack"), "hero/female-hair-back");

    body.LoadLook("boss-paladin");
    body.Equip(EquipmentPart::Shield, SpriteGroup::Shield, "MilitiaShield");
    // This look has a shield of its own. The equipped one covers it, and taking that off brings
    // the look's shield back rather than an empty part.
    body.Unequip(EquipmentPart::Shield);
    EXPECT_EQ(Picture(body, "Shield"), "wear/DreadShield");
    EXPECT_EQ(Picture(body, "Weapon"), "wear/DreadHammer");
}

TEST_F(CharacterBodyTest, ClipsStrikeSoonAfterTheTriggerAndTheFaceFollowsBlowsAndTheFall) {
    CharacterBody& body = Body();
    std::vector<std::pair<std::string, double>> heard;
    double clock = 0;
    // Events are stamped with the clock at the start of their frame, since `run` advances it only
    // after the frame.
    body.Events().onEvent.Add(body, [&](std::string_view name) { heard.emplace_back(name, clock); });
    const auto run = [&](double seconds) {
        for (double end = clock + seconds; clock < end; clock += Time::FixedSeconds) Frame();
    };

    body.GetAnimator().SetTrigger("Slash1H");
    body.GetAnimator().SetBool("Action", true);
    run(0.7);
    // Stops the test if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "Slash");
    EXPECT_EQ(heard[1].first, "Hit");
    EXPECT_LE(heard[1].second, 0.35);
    EXPECT_FALSE(body.GetAnimator().GetBool("Action"));

    // The chosen expression is kept underneath: a blow shows the hurt face briefly, then the angry
    // one returns.
    body.SetExpression("Angry");
    body.GetAnimator().SetTrigger("Hit");
    run(0.1);
    EXPECT_EQ(Picture(body, "Face"), "hero/male-face-hurt");
    run(0.4);
    EXPECT_EQ(Picture(body, "Face"), "hero/male-face-angry");

    heard.clear();
    // The fall is timed from here, so "Dead" is expected between 0.7 and 0.9 seconds later, well
    // within the 1.2 that are run.
    const double fell = clock;
    body.GetAnimator().SetInt("State", 9);
    run(1.2);
    EXPECT_EQ(Picture(body, "Face"), "hero/male-face-dead");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "Dead");
    EXPECT_NEAR(heard[0].second - fell, 0.8, 0.1);
    EXPECT_THROW(body.SetExpression("Smug"), std::invalid_argument);
}

}  // namespace
}  // namespace quellmor

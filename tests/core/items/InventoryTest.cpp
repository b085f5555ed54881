/*
 * Checks how a bag stacks, splits and loads items, and how worn items reach a body. Most tests set
 * up the bag, either directly through HoldPotions or from saved data through Read, make one change
 * and compare the stack counts in bag order. The order matters throughout, because adding and
 * removing both work from the first stack on and loading keeps the place where a stack was opened.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "core/items/ItemLook.h"
#include "core/util/Collections.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using Counts = std::vector<int>;
constexpr int Most = std::numeric_limits<int>::max();

class InventoryTest : public GameTest {
protected:
    // Replaces the whole bag, stack limit included, so no table row depends on the one before it.
    void HoldPotions(const Counts& counts) {
        Bag() = {.itemStackLimit = 100,
                 .items = Utils::Map(counts, [this](int count) { return NewItem("Potion", count); })};
    }
    static Counts CountsOf(const Items& items) { return Utils::Map(items, &Item::count); }
};

// AddItem returns the stacks it changed or created, not those it passed over. Adding 10 to 95, 50
// and 7 puts 5 into the first and 5 into the second, so the 7 is not in the result. What is left
// after topping up goes into a single new stack that may exceed the limit, as 250 does beside a
// full 100.
TEST_F(InventoryTest, AddingTopsUpStacksInOrder) {
    const struct {
        Counts held;
        int added;
        Counts after;
        Counts touched;
    } cases[] = {
        {{90}, 30, {100, 20}, {100, 20}},
        {{95, 50, 7}, 10, {100, 55, 7}, {100, 55}},
        {{60, 5}, 40, {100, 5}, {100, 5}},
        {{100}, 250, {100, 250}, {250}},
        {{99}, Most, {100, Most - 1}, {100, Most - 1}},
    };
    for (const auto& [held, added, after, touched] : cases) {
        HoldPotions(held);
        EXPECT_EQ(CountsOf(Bag().AddItem(NewItem("Potion", added))), touched);
        EXPECT_EQ(CountsOf(Bag().items), after);
    }
    // The last row leaves 100 and Most - 1 in the bag, whose sum does not fit an int, so the total
    // has to saturate. This check relies on that row staying last.
    EXPECT_EQ(Bag().GetItemsCount("Potion"), Most);
}

// Removal returns one part per stack it took from. Taking 6 from 5, 3 and 4 empties the first
// stack, which disappears, and takes 1 from the second, leaving 2 and 4. Asking for more than
// there is takes everything without failing, and zero or a negative amount takes nothing.
TEST_F(InventoryTest, RemovingByIdDrainsStacksInOrder) {
    const struct {
        int removed;
        Counts after;
        Counts parts;
    } cases[] = {
        {6, {2, 4}, {5, 1}}, {5, {3, 4}, {5}}, {99, {}, {5, 3, 4}}, {0, {5, 3, 4}, {}}, {-1, {5, 3, 4}, {}}};
    for (const auto& [removed, after, parts] : cases) {
        HoldPotions({5, 3, 4});
        EXPECT_EQ(CountsOf(Bag().RemoveItem("Potion", removed)), parts);
        EXPECT_EQ(CountsOf(Bag().items), after);
    }
}

TEST_F(InventoryTest, CreatedItemsAreIndependentAndHaveTheirOwnUuid) {
    const InventoryCollection& catalogue = configuration.gameInventoryCollection;
    const ItemPtr first = NewItem("Sword");
    first->AddTag(ItemTag::Equipped);
    const ItemPtr second = NewItem("Sword");

    // The tag on the first sword must not leak into the catalogue entry, or it would show up on
    // the second.
    EXPECT_FALSE(second->HasTag(ItemTag::Equipped));
    EXPECT_FALSE(Item::Equals(*first, *second));
    EXPECT_THAT(first->uuid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Five billion is beyond the range of an int, so the count is clamped instead of wrapping.
    EXPECT_EQ(catalogue.AsGoldItem(5'000'000'000, engine.random)->count, Most);
    EXPECT_THROW(NewItem("Gone"), std::invalid_argument);
    // A second entry with the same id makes the lookup ambiguous, which is refused just as a
    // missing id is. It spoils the catalogue, so it has to come last.
    configuration.gameInventoryCollection.items.push_back(first);
    EXPECT_THROW(NewItem("Sword"), std::invalid_argument);
}

TEST_F(InventoryTest, LoadingMergesStacksAndTagsAndRestoresEffects) {
    Bag().Read({{{.id = "Potion", .uuid = "a", .count = 30},
                 {.id = "Sword", .tags = {ItemTag::Equipped, ItemTag::Weapon}},
                 {.id = "Potion", .uuid = "b", .count = 80},
                 {.id = "Scroll",
                  .itemEffectDefinitionId = "Rage",
                  .quality = Quality::Common,
                  .tags = {ItemTag::Equipped}}}},
               configuration);

    // 30 and 80 make 110, which is stored as a full stack of 100 and a rest of 10. The rest stays
    // a separate entry after the sword, so the scroll is still at index 3.
    EXPECT_THAT(CountsOf(Bag().FindById("Potion")), ElementsAre(100, 10));
    // Equipment is not among the saved tags, so it comes from the item's definition, while the
    // saved Equipped tag is kept and Weapon appears once.
    EXPECT_THAT(Bag().items[1]->tags, ElementsAre(ItemTag::Equipment, ItemTag::Weapon, ItemTag::Equipped));
    EXPECT_THAT(Utils::FindClothAndEquippedExceptScrolls(Bag()), ElementsAre(Bag().items[1]));
    // The sword was saved without an effect, so there is no trigger to build from it.
    EXPECT_ANY_THROW(Bag().items[1]->itemEffect.GetEffectTrigger(1));

    const EffectTrigger trigger = Bag().items[3]->itemEffect.GetEffectTrigger(2);
    EXPECT_EQ(trigger.effectId, "Rage");
    EXPECT_EQ(trigger.type, EffectTriggerType::EnemyCritHit);
    EXPECT_EQ(trigger.duration, 2500);
    EXPECT_EQ(trigger.probability, 0.125f);
    EXPECT_THAT(trigger.properties,
                ElementsAre(EffectProperty{EffectPropertyType::IncreaseAttackMultiplier, 0.5f}));
}

TEST_F(InventoryTest, AHugeSavedBagLoadsInOnePassAsAddingItsStacksWould) {
    InventoryCollectionDto saved;
    for (int i = 0; i < 100'000; ++i) {
        saved.items.push_back({.id = "Potion", .count = 30});
        saved.items.push_back({.id = "Sword", .count = 1});
    }
    // By now the potion stacks are exactly full, so an empty stack that was kept would show as one
    // entry too many in both sizes below.
    saved.items.push_back({.id = "Potion", .count = 0});
    const auto start = std::chrono::steady_clock::now();
    Bag().Read(saved, configuration);
    // Offering each stack to every earlier one takes minutes here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    const Items potions = Bag().FindById("Potion");
    // 100,000 stacks of 30 make 3,000,000 potions, or 30,000 full stacks. The swords do not merge,
    // which gives 130,000 entries in all.
    EXPECT_EQ(potions.size(), 30'000u);
    EXPECT_EQ(Bag().GetItemsCount(potions), 3'000'000);
    EXPECT_EQ(Bag().items.size(), 130'000u);
    EXPECT_EQ(Bag().items[0]->id, "Potion");
    EXPECT_EQ(Bag().items[1]->id, "Sword");
    // The second potion stack went into the first one, so the second sword directly follows the
    // first.
    EXPECT_EQ(Bag().items[2]->id, "Sword");
}

// Each begun block of 20 levels above 100 is worth a star, up to 5: level 120 gives 1, 121 gives 2
// and 180 gives 4. Stars already saved are kept, so level 130 with 1 star does not become 2, and
// rings and scrolls get none.
TEST_F(InventoryTest, StarlessEquipmentAboveLevel100GetsItsStarsOnLoad) {
    const struct {
        const char* id;
        int level;
        int saved;
        int loaded;
    } cases[] = {{"Sword", 100, 0, 0}, {"Sword", 101, 0, 1}, {"Sword", 120, 0, 1},
                 {"Sword", 121, 0, 2}, {"Sword", 180, 0, 4}, {"Sword", 900, 0, 5},
                 {"Sword", 130, 1, 1}, {"Ring", 130, 0, 0},  {"Scroll", 130, 0, 0}};
    for (const auto& [id, level, saved, loaded] : cases) {
        Bag().Read({{{.id = id, .level = level, .starLevel = saved}}}, configuration);
        EXPECT_EQ(Bag().items[0]->starLevel, loaded) << id << " " << level;
    }
}

TEST(ItemLook, ClothStaysOnTopOfEquipment) {
    struct Body : DressableBody {
        void Equip(EquipmentPart part, SpriteGroup, const std::string& spriteId) override { worn[part] = spriteId; }
        void SetDirection(Vec2) override {}
        std::map<EquipmentPart, std::string> worn;
    } dressed, plain;

    // A cloth needs no Equipment tag to be worn, and a null body in the list is skipped.
    Utils::TryEquip({.spriteId = "candy", .itemType = ItemType::ClothSword}, {&dressed, nullptr});
    // Both weapons belong to the same body part, so the wand shows only on the body without the
    // cloth sword. The ring and the untagged bow that follow must leave that body as it is.
    Utils::TryEquip({.spriteId = "wand", .itemType = ItemType::Wand, .tags = {ItemTag::Equipment}},
                    {&dressed, &plain});
    Utils::TryEquip({.spriteId = "ring", .itemType = ItemType::Ring, .tags = {ItemTag::Equipment}}, {&plain});
    Utils::TryEquip({.spriteId = "untagged", .itemType = ItemType::Bow}, {&plain});

    EXPECT_THAT(dressed.worn, ElementsAre(testing::Pair(EquipmentPart::MeleeWeapon2H, "candy")));
    EXPECT_THAT(plain.worn, ElementsAre(testing::Pair(EquipmentPart::MeleeWeapon2H, "wand")));
}

}  // namespace
}  // namespace quellmor

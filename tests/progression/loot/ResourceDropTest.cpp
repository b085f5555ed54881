/*
 * Checks that a monster's own loot is drawn from the resources configured for the exchange, and
 * that a monster gets no loot component when none are configured.
 */
#include "battle/fighters/BaseCharacter.h"
#include "presentation/ScreenTest.h"
#include "progression/loot/LootKinds.h"
#include "progression/loot/LootTemplates.h"
#include "progression/loot/MonsterLoot.h"

namespace quellmor {
namespace {

constexpr Vec2 Ground{1, -1.2f};
// Enough draws to see both resources: were they equally likely, one would be missing about twice
// in 2^40 runs.
constexpr int Drops = 40;

/// The resources that the exchange takes come from monsters and from nowhere else.
class ResourceDropTest : public ScreenTest {
protected:
    ResourceDropTest() {
        AddLoot(Root().AddChild("field"), Rules(), Root().AddChild("bag button"));
        Frame();
    }

    /// A monster as its template leaves it, before it is shown.
    Object& Monster() {
        Object& monster = Root().Spawn([](Object& made) {
            made.SetActive(false);
            made.Add<MonsterAI>();
        });
        AddMonsterLoot(monster, monster.Require<MonsterAI>());
        return monster;
    }
};

TEST_F(ResourceDropTest, AMonsterDropsAnyOfTheExchangesResourcesAndNothingWithoutThem) {
    configuration.lootExchangeConfiguration.resourceItems = {"Potion", "Scroll"};
    // The template is kept apart from the monster, so it can be awarded many times without a kill.
    const ObjectTemplate loot = Monster().Require<MonsterLoot>().loot;
    for (int drop = 0; drop < Drops; ++drop) LootController::Award(GetScene(), loot, Ground);
    // Nobody taps, so the time must be long enough for the pieces to pick themselves up.
    Run(5);
    EXPECT_GT(Bag().GetItemsCount("Potion"), 0);
    EXPECT_GT(Bag().GetItemsCount("Scroll"), 0);
    // The sum shows that no draw was lost or gave something else.
    EXPECT_EQ(Bag().GetItemsCount("Potion") + Bag().GetItemsCount("Scroll"), Drops);

    configuration.lootExchangeConfiguration.resourceItems.clear();
    EXPECT_EQ(Monster().Get<MonsterLoot>(), nullptr);
}

}  // namespace
}  // namespace quellmor

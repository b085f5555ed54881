/*
 * Checks where loot comes from and how it reaches the player. Drops are awarded for kills, for
 * time away, from a template directly or by a monster's own component, and each lying piece is a
 * child of the loot controller's object. A piece is picked up by a tap or by itself after a wait,
 * then pays into the bag or the gold balance and leaves the field. Counting the controller's
 * children therefore tells what still lies there.
 */
#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/time/TimeText.h"
#include "platform/world/Collider.h"
#include "presentation/ScreenTest.h"
#include "presentation/balance/BalanceScreen.h"
#include "progression/loot/LootKinds.h"
#include "progression/loot/LootTemplates.h"
#include "progression/loot/MonsterLoot.h"

namespace quellmor {
namespace {

constexpr Vec2 Ground{1, -1.2f};

class LootTest : public ScreenTest {
protected:
    LootTest() {
        LootConfiguration& loot = configuration.lootConfiguration;
        loot.baseGoldAmount = 50;
        // With a single item in the base weights, a chest opened by a class without weights of its
        // own can hold nothing but the Ring.
        loot.baseChestWeights.itemWeights = {{"Ring", 1}};
        loot.equipmentChestWeights = {{PlayerClass::Wizard, {{"Sword", 1}}}};
        // Mob stands here twice, so one kill draws from both groups. The weight of 0 keeps Exp out
        // of the last one, which makes its result certain.
        loot.lootGroups = {{PlayerType::Mob, 2, {{LootType::HealthPotion, 1}}},
                           {PlayerType::Boss, 3, {{LootType::GoldBox, 1}}},
                           {PlayerType::Mob, 1, {{LootType::HealthPotion, 1}, {LootType::Exp, 0}}}};
        Show(ui::BalanceCounters());
        controller = AddLoot(Root().AddChild("field"), Rules(), Root().AddChild("bag button"));
        // Replaces the potion template, so that what is picked up arrives as the Potion that
        // Potions() counts.
        controller->lootTemplates[LootType::HealthPotion] = PotionLoot("Potion", "battle/potion-health");
        Frame();
    }

    BaseCharacter& Fighter(PlayerType type) {
        Object& object = Root().AddChild();
        object.SetWorldPosition(Ground);
        auto& fighter = object.Add<BaseCharacter>();
        fighter.stats.playerType = type;
        return fighter;
    }

    std::size_t Lying() const { return controller->Owner().ChildCount(); }
    LootComponent& Loot(std::size_t index) const {
        return controller->Owner().Child(index).Require<LootComponent>();
    }
    // Raises the press on the collider directly, without a pointer. The collider sits on the last
    // object of the list, so the list must not be empty.
    void TapOn(LootComponent& loot) { loot.disabledOnPickUp.back()->Require<Collider>().onPressed.Raise(); }
    int Potions() { return Bag().GetItemsCount("Potion"); }

    Handle<LootController> controller;
    BaseCharacter& hero = Fighter(PlayerType::Player);
};

TEST_F(LootTest, EachGroupOfTheKilledKindDropsItsOwnCount) {
    controller->Award(KillResult{.attacker = Fighter(PlayerType::Mob), .defender = hero});
    // A monster that kills the hero earns no loot.
    EXPECT_EQ(Lying(), 0u);
    controller->Award(KillResult{.attacker = hero, .defender = Fighter(PlayerType::Mob)});
    // Both Mob groups pay out: 2 + 1 = 3.
    EXPECT_EQ(Lying(), 3u);
    EXPECT_TRUE(Loot(2).Owner().Active());
}

TEST_F(LootTest, TimeAwayDropsEachKindsWholeCountFromItsFirstEntry) {
    LootCounts counts{{LootType::HealthPotion, 3}, {LootType::BonusBox, 2}};
    controller->Award(counts, Ground);
    // The count of 3 is dropped once and not once per group, although the potion appears in two
    // groups.
    EXPECT_EQ(Lying(), 3u);
    EXPECT_EQ(counts[LootType::HealthPotion], 0);
    // No group lists BonusBox, so nothing drops for it and its count stays. The potions' count was
    // brought down to 0 as they were dropped.
    EXPECT_EQ(counts[LootType::BonusBox], 2);
}

TEST_F(LootTest, LootIsPickedUpOnceWhetherTappedOrLeftToWait) {
    LootController::Award(GetScene(), PotionLoot("Potion", "battle/potion-health"), Ground);
    LootComponent& potion = Loot(0);
    // Copied now, because the component is gone from the field by the time the wait is needed
    // below.
    const float wait = potion.waitPickUpTime;
    Run(0.8);
    TapOn(potion);
    TapOn(potion);
    Run(1);
    EXPECT_EQ(Potions(), 1);
    // Runs past the moment when the piece would have picked itself up; the tap must have called
    // that off.
    Run(wait + 1);
    EXPECT_EQ(Potions(), 1);
    EXPECT_EQ(Lying(), 0u);
}

TEST_F(LootTest, LootLeftLyingPicksItselfUp) {
    LootController::Award(GetScene(), PotionLoot("Potion", "battle/potion-health"), Ground);
    // The piece is left alone for its whole waiting time and a second more, so the pick-up can't
    // come from a tap.
    Run(0.8 + Loot(0).waitPickUpTime + 1);
    EXPECT_EQ(Potions(), 1);
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(LootTest, GoldGrowsWithTheStageTheBoosterAndPremium) {
    state.stage = 12;
    configuration.boosterGoldMultiplier = 1;
    configuration.premiumGoldMultiplier = 0.5f;
    const std::int64_t later = Rules().Now() + Utils::HourMillis;
    struct Case {
        bool booster;
        bool premium;
        std::int64_t gold;
    };
    // The base is 50 gold times stage 12, or 600. The bonuses are added together before they
    // multiply: 600 × (1 + 1 + 0.5) = 1500, where multiplying one after the other would give 1800.
    for (const Case& award : {Case{false, false, 600}, Case{true, false, 1200}, Case{true, true, 1500}}) {
        // A bonus runs until its end time, so one hour ahead switches it on and 0 switches it off.
        state.boosterStates = {{.type = BoosterType::Gold, .endTimeMillis = award.booster ? later : 0}};
        state.premium.endTimeMillis = award.premium ? later : 0;
        state.balanceGold = 0;
        LootController::Award(GetScene(), GoldPileLoot(), Ground);
        Run(0.8);
        TapOn(Loot(0));
        Run(2);
        EXPECT_EQ(state.balanceGold, award.gold) << award.booster << award.premium;
        EXPECT_EQ(Lying(), 0u);
    }
}

TEST_F(LootTest, AChestHoldsWhatEveryClassMayFindAndWhatTheHerosClassMay) {
    const LootConfiguration& loot = configuration.lootConfiguration;
    EXPECT_EQ(ChestLootAnimationController::Weights(loot, PlayerClass::Warrior).size(), 1u);
    // The wizard's own Sword joins the Ring from the base weights. The warrior has no entry and is
    // left with the base alone.
    EXPECT_EQ(ChestLootAnimationController::Weights(loot, PlayerClass::Wizard).size(), 2u);

    LootController::Award(GetScene(), ChestLoot(), Ground);
    Run(0.8);
    TapOn(Loot(0));
    Run(1.5);
    EXPECT_EQ(Bag().GetItemsCount("Ring"), 1);
    EXPECT_EQ(Lying(), 0u);
}

TEST_F(LootTest, AStageBossDropsAChestBesidesItsGroup) {
    // The kill goes through the rules' event and not to the controller, so this also checks that
    // the controller listens to it.
    Rules().onKill.Raise(KillResult{.attacker = hero, .defender = Fighter(PlayerType::Boss)});
    // The boss group gives 3 gold boxes, and the chest makes 4.
    EXPECT_EQ(Lying(), 4u);
    Rules().onKill.Raise(KillResult{.attacker = hero, .defender = Fighter(PlayerType::PersonalBoss)});
    // A personal boss has no group here and brings no chest, so the count stays where the first
    // boss left it.
    EXPECT_EQ(Lying(), 4u);
}

TEST_F(LootTest, AMonsterDropsItsOwnLootOnceAtMost) {
    const auto monster = [this]() -> BaseCharacter& {
        return Root()
            .Spawn([this](Object& object) {
                object.SetWorldPosition(Ground);
                auto& fighter = object.Add<BaseCharacter>();
                auto& drop = object.Add<MonsterLoot>();
                drop.monsterCharacter = fighter;
                drop.loot = ChestLoot();
            })
            .Require<BaseCharacter>();
    };
    // The probabilities 1 and 0 take chance out of both halves of the test.
    configuration.lootItemDropProbability = 1;
    BaseCharacter& unlucky = monster();
    Frame();
    unlucky.onAliveStatusChanged.Raise(AliveStatus::Dead);
    // The same death reported twice must not drop a second chest.
    unlucky.onAliveStatusChanged.Raise(AliveStatus::Dead);
    EXPECT_EQ(Lying(), 1u);
    EXPECT_NEAR(Loot(0).Owner().WorldPosition().x, Ground.x, 0.01f);

    configuration.lootItemDropProbability = 0;
    BaseCharacter& lucky = monster();
    Frame();
    lucky.onAliveStatusChanged.Raise(AliveStatus::Dead);
    // The one piece still lying is the first monster's; the second has added nothing.
    EXPECT_EQ(Lying(), 1u);
}

TEST_F(LootTest, OnlyMonstersGetTheirOwnDrop) {
    auto& boss = Root().AddChild().Add<EnemyAI>();
    AddMonsterLoot(boss.Owner(), boss);
    // Get returns null for a component that isn't there, which is how the test sees that the call
    // added nothing to an EnemyAI.
    EXPECT_EQ(boss.Owner().Get<MonsterLoot>(), nullptr);
}

}  // namespace
}  // namespace quellmor

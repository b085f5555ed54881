/*
 * Tests how effects on the hero show as icons and change its stats. Trigger sends an effect
 * through the rules, the controller on the hero puts up an icon, and Icons reads back what is on
 * display. Icons follow the clock while the change in the stats follows the blows, so a test uses
 * Run for the one and PerformHit for the other.
 */
#include "battle/BattleFixture.h"
#include "battle/effects/EffectInfoComponent.h"

namespace quellmor {
namespace {

class EffectsTest : public BattleFixture {
protected:
    EffectsTest() {
        monster = SpawnMonster({0.5f, 0});
        hero = SpawnHero();
        // A blow struck by the hero itself would apply or end effects at a moment that the test
        // did not choose.
        SkillsOnly(*hero);
        // Needs the monster to be there already, since it also sets the defensive chances of the
        // monsters spawned so far.
        Sure(*hero);
        controller = hero->Owner().Find("effects")->Require<CharacterEffectsController>();
    }

    // The property always has the strength 0.5, so an increase of a multiplier of 1 makes it 1.5.
    // The duration is in milliseconds, while Run takes seconds.
    void Trigger(bool isPositive, std::string id, EffectPropertyType type, std::int64_t duration = 5000) {
        const EffectTrigger trigger{
            .itemEffectType = isPositive ? ItemEffectType::StatBuff : ItemEffectType::StatDeBuff,
            .properties = {{type, 0.5f}},
            .duration = duration,
            .effectId = std::move(id)};
        Rules().TriggerEffect(isPositive, trigger, *hero, clock.Now());
    }

    std::vector<std::string> Icons() const {
        std::vector<std::string> shown;
        for (Object* icon : controller->Owner().ActiveChildren())
            shown.push_back(icon->Require<EffectInfoComponent>().icon->PictureName());
        return shown;
    }

    Handle<BaseCharacter> monster;
    Handle<PlayerAI> hero;
    Handle<CharacterEffectsController> controller;
};

TEST_F(EffectsTest, AnIconLastsAsLongAsItsEffectAndTheChangeUntilTheNextBlow) {
    Trigger(true, "Rage", EffectPropertyType::IncreaseAttackMultiplier);
    Rules().PerformHit(*hero, *monster);
    EXPECT_FLOAT_EQ(hero->stats.attackMultiplier, 1.5f);
    // Just short of the 5 seconds that the effect lasts; the next 0.3 take it to 5.26, past the
    // end.
    Run(4.96);
    EXPECT_THAT(Icons(), testing::ElementsAre("effects/attack-up"));
    Run(0.3);
    EXPECT_THAT(Icons(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(hero->stats.attackMultiplier, 1.5f) << "the change ends at a blow";
    Rules().PerformHit(*hero, *monster);
    EXPECT_FLOAT_EQ(hero->stats.attackMultiplier, 1);
}

TEST_F(EffectsTest, ARunningEffectIsNeitherRepeatedNorRenewed) {
    Trigger(true, "Rage", EffectPropertyType::IncreaseAttackMultiplier);
    const std::int64_t end = hero->stats.effects.at("Rage").endTime;
    // A second passes first, so that a renewed effect would show an end 1000 ms later.
    Run(1);
    Trigger(true, "Rage", EffectPropertyType::IncreaseAttackMultiplier);
    EXPECT_EQ(hero->stats.effects.size(), 1u);
    EXPECT_EQ(hero->stats.effects.at("Rage").endTime, end);
    EXPECT_EQ(Icons().size(), 1u);
}

TEST_F(EffectsTest, BuffsAndDebuffsShowTheirFirstPropertyAndGoBackToTheirOwnPools) {
    Trigger(true, "Rage", EffectPropertyType::IncreaseAttackMultiplier, 1000);
    Trigger(false, "Curse", EffectPropertyType::DecreaseHitChance, 1000);
    Trigger(true, "Odd", EffectPropertyType::IncreaseCritProtect, 1000);
    Frame();
    EXPECT_THAT(Icons(), testing::ElementsAre("effects/attack-up", "effects/hit-down", ""));
    Run(1.3);
    // Two buffs and one debuff were shown, so the free counts tell that no icon went back to the
    // wrong pool.
    EXPECT_EQ(controller->buffPool->FreeCount(), 2);
    EXPECT_EQ(controller->deBuffPool->FreeCount(), 1);
}

TEST_F(EffectsTest, AFallenFighterHidesItsIcons) {
    Trigger(true, "Rage", EffectPropertyType::IncreaseAttackMultiplier);
    Frame();
    // Sure covers only the hero's own blows, so the monster's is made certain and deadly by hand.
    hero->stats.health = 1;
    hero->stats.evasionChance = -100;
    monster->stats.attack = 100;
    monster->stats.hitChance = 100;
    Rules().PerformHit(*monster, *hero);
    EXPECT_FALSE(controller->Owner().ActiveInScene());
}

}  // namespace
}  // namespace quellmor

#include "battle/BattleFixture.h"
#include "battle/skills/PotionSkills.h"
#include "core/shop/ItemSeller.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sells whatever is asked for, at no price, and remembers how it was asked.
class Shop final : public Component, public ItemSeller {
public:
    std::function<void(const std::string&)> sell;
    std::vector<std::string> asked;
    bool publishedAnError = false;

    void PurchaseItem(const std::string& itemId, bool publishError, bool, bool) override {
        asked.push_back(itemId);
        // Once set, this stays set, so a single request that asked for an error message is enough
        // to show.
        publishedAnError |= publishError;
        if (sell) sell(itemId);
    }
};

/// A hero of 1000 health and 100 energy on automatic use, with a shop.
class PotionTest : public BattleFixture {
protected:
    PotionTest() {
        shop = Root().AddChild("shop").Add<Shop>();
        // The rules must point at this shop before the hero looks for a potion to buy.
        Rules().shopController = *shop;
        hero = SpawnHero();
        SkillsOnly(*hero);
        hero->stats.maxHealth = hero->stats.health = 1000;
        hero->stats.energy = 100;
        state.settings.autoUseSkills = true;
        state.settings.healthPotionUsePercentage = 0.3f;
    }

    int Potions(const char* id) { return Bag().GetItemsCount(id); }

    Handle<Shop> shop;
    Handle<PlayerAI> hero;
};

TEST_F(PotionTest, AHeroAtItsThresholdDrinksAndOneAboveItDoesNot) {
    Give("HealthPotion", 3);
    hero->stats.health = 310;
    Run(0.2);
    EXPECT_EQ(Potions("HealthPotion"), 3);
    // The threshold is 0.3 * 1000 = 300 and counts as low itself, while 310 does not. The potion
    // restores 300, which gives 600.
    hero->stats.health = 300;
    Run(0.2);
    EXPECT_EQ(Potions("HealthPotion"), 2);
    EXPECT_EQ(hero->stats.health, 600);
    EXPECT_TRUE(hero->autoSkillAction->IsCoolingDown("HealthPotion"));
}

TEST_F(PotionTest, ALowHeroBuysSilentlyWhenAllowedAndDrinksWhatItBoughtLater) {
    hero->stats.health = 100;
    Run(0.1);
    EXPECT_THAT(shop->asked, IsEmpty()) << "buying is the player's choice";

    state.settings.autoBuyHealthPotion = true;
    // One frame gives one request. A longer run would add more, since the shop has not delivered
    // yet.
    Frame();
    EXPECT_THAT(shop->asked, ElementsAre("HealthPotion")) << "without gold it asks again at every look";
    EXPECT_FALSE(shop->publishedAnError);
    // From now on a request puts the potion straight into the bag, where the hero can find it and
    // drink it.
    shop->sell = [this](const std::string& itemId) { Give(itemId); };
    Run(0.1);
    EXPECT_EQ(Potions("HealthPotion"), 0);
    EXPECT_EQ(hero->stats.health, 400);
}

TEST_F(PotionTest, APotionThatIsGoneByTheDrinkDoesNothing) {
    // With automatic use off, only the taps below can start a drink.
    state.settings.autoUseSkills = false;
    hero->stats.health = 100;
    hero->autoSkillAction->TriggerSkill("HealthPotion");
    Run(0.2);
    EXPECT_EQ(hero->stats.health, 100);
    // A drink that found no potion must not start the cooldown, or the tap after the delivery
    // would be dropped.
    EXPECT_FALSE(hero->autoSkillAction->IsCoolingDown("HealthPotion")) << "it can be tapped again at once";
    Give("HealthPotion");
    hero->autoSkillAction->TriggerSkill("HealthPotion");
    Run(0.2);
    EXPECT_EQ(hero->stats.health, 400);
    EXPECT_EQ(Potions("HealthPotion"), 0);
}

TEST_F(PotionTest, AnEnergyPotionFillsUpToTheTop) {
    Give("EnergyPotion", 2);
    state.settings.energyPotionUsePercentage = 0.2f;
    hero->stats.energy = 20;
    Run(0.2);
    // An energy potion is worth 50.
    EXPECT_EQ(hero->stats.energy, 70);
    // Ends the cooldown of the first potion so that the second can be drunk at once.
    hero->autoSkillAction->ResetSkills();
    hero->stats.energy = 20;
    // Lifts energy to 80, above the automatic threshold, so the tap is what causes the drink. 80 +
    // 50 would be 130 and stops at 100.
    hero->energyController->AddEnergy(60);
    hero->autoSkillAction->TriggerSkill("EnergyPotion");
    Run(0.2);
    EXPECT_EQ(hero->stats.energy, 100);
    EXPECT_EQ(Potions("EnergyPotion"), 0);
}

TEST_F(PotionTest, APotionThatAnotherPlayerDrankHealsTheirHeroAndCostsNothingHere) {
    Give("HealthPotion", 1);
    Give("EnergyPotion", 1);
    hero->stats.health = 100;
    hero->stats.energy = 0;
    for (const char* potion : {"HealthPotion", "EnergyPotion"}) {
        auto& replay = hero->Owner().Find(potion)->Require<PotionSkill>();
        // A skill that is not mine only replays what another player did. Health is restored, but
        // energy, the bag and the cooldown belong to the player who drank and stay untouched here.
        replay.isMine = false;
        replay.Owner().SetActive(true);
    }
    Run(0.1);
    EXPECT_EQ(hero->stats.health, 400);
    EXPECT_EQ(hero->stats.energy, 0);
    EXPECT_EQ(Potions("HealthPotion"), 1);
    EXPECT_EQ(Potions("EnergyPotion"), 1);
    EXPECT_FALSE(hero->autoSkillAction->IsCoolingDown("HealthPotion"));
}

}  // namespace
}  // namespace quellmor

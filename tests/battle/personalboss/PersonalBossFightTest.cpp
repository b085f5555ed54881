/*
 * Tests the personal boss from its window to the return of the battle. A fight costs a ticket and
 * takes the place of the running stage; when it ends, the rewards are paid, the window opens again
 * and a stage of the earlier kind runs. The tests start a fight with the button or with
 * AttackBossClicked, then run the game second by second until it is over. Changes to the
 * configuration and to the saved boss come before the fight that they are meant for.
 */
#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "battle/personalboss/PersonalBossScreen.h"

namespace quellmor {
namespace {

using testing::FloatEq;

/// The battle of the main scene with the personal boss over it, on the content's own configuration.
class PersonalBossFightTest : public BattleFixture {
protected:
    PersonalBossFightTest() {
        // Built in one go, as the scene is, so that everything wakes with its handles set.
        Root().Spawn([this](Object& root) {
            // The battle comes first because the boss is built on it. It sits in an optional since
            // it can only be made in here, where the root is at hand.
            battle.emplace(AddBattle(root, Rules(), {}));
            boss = AddPersonalBoss(root, Rules(), *battle, root.AddChild("ground"));
        });
    }

    PersonalBossController& Boss() const { return *boss; }

    /// A boss that falls to the first blows and never hurts the hero.
    void WeakBoss() {
        // With 10 base health the fight ends quickly, and a hit chance of -100 makes the boss
        // miss.
        configuration.personalBossConfiguration.baseBossStats = {{StatType::Health, 10},
                                                                 {StatType::HitChance, -100}};
    }

    std::optional<Battle> battle;
    Handle<PersonalBossController> boss;
};

TEST_F(PersonalBossFightTest, TheFightCannotBeEnteredWhileItRuns) {
    Load();
    // Two tickets, so that the second attempt cannot be refused merely for want of one. The count
    // of 1 at the end shows that it cost nothing.
    Give("BossTicket", 2);
    Run(1);
    Boss().Open();
    Run(1);
    Boss().attackButton->Click();
    EXPECT_TRUE(Boss().Fighting());
    EXPECT_EQ(Boss().TicketCount(), 1);
    EXPECT_EQ(battle->levels.runningStageType, StageType::PersonalBossStage);
    Run(1);
    EXPECT_FALSE(Boss().IsOpen());

    Boss().Open();
    // Called directly, past the button, because the fight itself has to refuse and not just the
    // window.
    Boss().AttackBossClicked();
    Run(1);
    EXPECT_FALSE(Boss().IsOpen());
    EXPECT_EQ(Boss().TicketCount(), 1);
    EXPECT_EQ(battle->levels.runningStageType, StageType::PersonalBossStage);
}

TEST_F(PersonalBossFightTest, WithoutATicketNoFightStarts) {
    Load();
    Run(1);
    Boss().Open();
    Run(1);
    EXPECT_FALSE(Boss().attackButton->Interactable());
    Boss().AttackBossClicked();
    EXPECT_FALSE(Boss().Fighting());
    // The window is already open, so the button has to follow the bag by itself, without being
    // opened again.
    Give("BossTicket");
    EXPECT_TRUE(Boss().attackButton->Interactable());
}

TEST_F(PersonalBossFightTest, AFallenBossPaysAndGrowsAndTheBattleComesBack) {
    WeakBoss();
    state.personalBossState = {.level = 2, .bossHealthPercentage = 0.5f};
    Load();
    Give("BossTicket");
    Run(1);
    // Read right before the fight, so that the comparison below sees only what was earned from
    // here on.
    const std::int64_t gold = state.balanceGold;
    Boss().AttackBossClicked();
    // At most 30 seconds of game time, so that a fight that never ends fails the test and does not
    // hang it.
    for (int second = 0; second < 30 && Boss().Fighting(); ++second) Run(1);

    ASSERT_FALSE(Boss().Fighting());
    ASSERT_TRUE(Boss().LastResults());
    EXPECT_TRUE(Boss().LastResults()->killed);
    // The boss came back with half of the 10 · (1 + 0.5) health that its level gives it.
    EXPECT_DOUBLE_EQ(Boss().LastResults()->totalDamage, 7.5);
    // The damage of 7.5 pays 7 gold: the fraction is dropped.
    EXPECT_EQ(state.balanceGold, gold + 7);
    EXPECT_EQ(state.personalBossState.level, 3);
    // The next boss starts unhurt; the half that this one had left is not carried over to level 3.
    EXPECT_THAT(state.personalBossState.bossHealthPercentage, FloatEq(1));
    const RewardItem& reward = configuration.personalBossConfiguration.killReward;
    EXPECT_EQ(Bag().GetItemsCount(reward.inventoryItemId), reward.count);
    EXPECT_EQ(battle->levels.runningStageType, StageType::DefaultStage);
    EXPECT_TRUE(Rules().SavePending());
    Run(1);
    EXPECT_TRUE(Boss().IsOpen());
}

/// Writes down what it is asked to show, and closes each showing at once.
class ShownRewards final : public RewardsWindow, public Tracked {
public:
    std::vector<std::string> shown;

    void AwardItems(const Items& items, std::function<void()> onClosed) override {
        // Written as the id and the count, so that one comparison covers both the order and the
        // amounts of what was shown.
        for (const ItemPtr& item : items) shown.push_back(item->id + " " + std::to_string(item->count));
        if (onClosed) onClosed();
    }
    void AwardGems(std::int64_t, Quality, std::function<void()>) override {}
    void AwardGold(std::int64_t amount, Quality, std::function<void()> onClosed) override {
        shown.push_back("gold " + std::to_string(amount));
        if (onClosed) onClosed();
    }
};

TEST_F(PersonalBossFightTest, GoldBeyondAnItemsCountShowsAsOneSum) {
    WeakBoss();
    // The boss loses 10 health, which makes 10 · 1,000,000,000 gold. That is more than a 32-bit
    // count can hold, so the gold has to be announced as an amount and not as an item.
    configuration.personalBossConfiguration.goldAmountDamageMultiplier = 1'000'000'000;
    ShownRewards rewards;
    Boss().rewardsController = rewards;
    Load();
    Give("BossTicket");
    Run(1);
    Boss().AttackBossClicked();
    for (int second = 0; second < 30 && Boss().Fighting(); ++second) Run(1);
    ASSERT_FALSE(Boss().Fighting());
    const RewardItem& reward = configuration.personalBossConfiguration.killReward;
    EXPECT_THAT(rewards.shown, testing::ElementsAre("gold 10000000000",
                                                    reward.inventoryItemId + " " + std::to_string(reward.count)));
    Run(1);
    EXPECT_TRUE(Boss().IsOpen());
}

// As the stage boss does that the last kill before the fight had already called.
TEST_F(PersonalBossFightTest, AStageThatTakesTheFightsPlaceEndsTheFight) {
    Load();
    Give("BossTicket");
    Run(1);
    Boss().AttackBossClicked();
    Run(0.1);
    // Replaces the stage a moment after the fight began, while the boss still stands. The fight
    // must end without putting the earlier stage back: the newcomer keeps running.
    battle->levels.EnableBossStage();
    Run(1);
    EXPECT_FALSE(Boss().Fighting());
    EXPECT_EQ(battle->levels.runningStageType, StageType::BossStage);
    EXPECT_TRUE(Boss().IsOpen());
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(PersonalBossFightTest, TheBattleComesBackToAFreshStageOfTheKindItLeft) {
    WeakBoss();
    Load();
    Give("BossTicket", 2);
    Run(1);
    for (const StageType left : {StageType::BossStage, StageType::DefaultStage}) {
        // Sets the kind of stage that the fight will interrupt. The default stage comes second,
        // after a boss stage, so a return to a fixed kind would fail in one of the two rounds.
        if (left == StageType::BossStage) battle->levels.EnableBossStage();
        if (left == StageType::DefaultStage) battle->levels.EnableDefaultStage();
        Run(0.5);
        // A handle and not a plain pointer: it turns empty when the sequence is destroyed, while a
        // new sequence could happen to get the old address.
        const Handle<SequenceComponent> before = battle->levels.runningSequence;
        Boss().AttackBossClicked();
        for (int second = 0; second < 30 && Boss().Fighting(); ++second) Run(1);
        ASSERT_FALSE(Boss().Fighting());
        EXPECT_EQ(battle->levels.runningStageType, left);
        EXPECT_FALSE(before) << "the stage that the fight replaced is gone";
        EXPECT_NE(battle->levels.runningSequence.Get(), nullptr);
        // The window opened again after the fight; closing it lets the next round start as the
        // first one did.
        Boss().Close();
        Run(1);
    }
}

}  // namespace
}  // namespace quellmor
